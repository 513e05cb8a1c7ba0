<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>QObject</name>
        <message>
            <source>Interface Size</source>
            <translation>Größe der Oberfläche</translation>
        </message>
        <message>
            <source>Size of menus, toolbars, docks, dialogs and help (%):</source>
            <translation>Größe von Menüs, Symbolleisten, Seitenleisten, Dialogen und Hilfe (%):</translation>
        </message>
    </context>
    <context>
        <name>SX</name>
        <message>
            <source>Paused at line %1</source>
            <translation>Angehalten in Zeile %1</translation>
        </message>
        <message>
            <source>After the run of %1</source>
            <translation>Nach dem Lauf von %1</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Save the active program</source>
            <translation>Das aktive Programm speichern</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Save the active program with a new name</source>
            <translation>Das aktive Programm unter einem neuen Namen speichern</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>Undo the last action</source>
            <translation>Die letzte Aktion rückgängig machen</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Wiederherstellen</translation>
        </message>
        <message>
            <source>Redo the last action undone</source>
            <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Ausschneiden</translation>
        </message>
        <message>
            <source>Cut the selection and put it on the Clipboard</source>
            <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Einfügen</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents</source>
            <translation>Den Inhalt der Zwischenablage einfügen</translation>
        </message>
        <message>
            <source>Paste &amp;Special...</source>
            <translation>&amp;Inhalte einfügen...</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents as text</source>
            <translation>Den Inhalt der Zwischenablage als Text einfügen</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <translation>Alles &amp;markieren</translation>
        </message>
        <message>
            <source>Select the entire program</source>
            <translation>Das ganze Programm markieren</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Suchen...</translation>
        </message>
        <message>
            <source>Find the specified text</source>
            <translation>Den angegebenen Text suchen</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>Weitersuc&amp;hen</translation>
        </message>
        <message>
            <source>Find the next occurrence</source>
            <translation>Das nächste Vorkommen suchen</translation>
        </message>
        <message>
            <source>R&amp;eplace...</source>
            <translation>Erse&amp;tzen...</translation>
        </message>
        <message>
            <source>Replace specific text with different text</source>
            <translation>Einen Text durch einen anderen ersetzen</translation>
        </message>
        <message>
            <source>&amp;Go</source>
            <translation>&amp;Ausführen</translation>
        </message>
        <message>
            <source>Run the program</source>
            <translation>Das Programm ausführen</translation>
        </message>
        <message>
            <source>Run the program and compare its drawing with a target file</source>
            <translation>Das Programm ausführen und seine Zeichnung mit einer Zieldatei vergleichen</translation>
        </message>
        <message>
            <source>Targets (*.target);;All files (*)</source>
            <translation>Ziele (*.target);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>&amp;Evaluate...</source>
            <translation>Ausdruck &amp;berechnen...</translation>
        </message>
        <message>
            <source>Evaluate an expression</source>
            <translation>Einen Ausdruck berechnen</translation>
        </message>
        <message>
            <source>&amp;Beautify</source>
            <translation>&amp;Verschönern</translation>
        </message>
        <message>
            <source>Spell the keywords as the language does</source>
            <translation>Die Schlüsselwörter so schreiben, wie die Sprache sie schreibt</translation>
        </message>
        <message>
            <source>Indent &amp;Right</source>
            <translation>Nach &amp;rechts einrücken</translation>
        </message>
        <message>
            <source>Indent the selected lines one more tab</source>
            <translation>Die markierten Zeilen um einen Tabulator mehr einrücken</translation>
        </message>
        <message>
            <source>Indent &amp;Left</source>
            <translation>Nach &amp;links einrücken</translation>
        </message>
        <message>
            <source>Indent the selected lines one tab less</source>
            <translation>Die markierten Zeilen um einen Tabulator weniger einrücken</translation>
        </message>
        <message>
            <source>&amp;Comment/Uncomment</source>
            <translation>&amp;Kommentar ein/aus</translation>
        </message>
        <message>
            <source>Comment or uncomment the selected lines</source>
            <translation>Die markierten Zeilen zu Kommentaren machen oder wieder zu Anweisungen</translation>
        </message>
        <message>
            <source>Select the Pen's &amp;Font...</source>
            <translation>&amp;Schrift des Stifts wählen...</translation>
        </message>
        <message>
            <source>Type a PEN command with font selection arguments
Select the pen's font</source>
            <translation>Einen PEN-Befehl mit den Argumenten der gewählten Schrift schreiben
Schrift des Stifts wählen</translation>
        </message>
        <message>
            <source>Select a C&amp;olor...</source>
            <translation>&amp;Farbe wählen...</translation>
        </message>
        <message>
            <source>Type a selected color as R, G, B numbers
Select color R,G,B</source>
            <translation>Eine gewählte Farbe als R-, G-, B-Zahlen schreiben
Farbe R,G,B wählen</translation>
        </message>
        <message>
            <source>Import a &amp;Picture...</source>
            <translation>&amp;Bild importieren...</translation>
        </message>
        <message>
            <source>Import a picture from a .BMP file</source>
            <translation>Ein Bild aus einer .BMP-Datei importieren</translation>
        </message>
        <message>
            <source>Import a &amp;Sound...</source>
            <translation>&amp;Ton importieren...</translation>
        </message>
        <message>
            <source>Import a sound from a .WAV file</source>
            <translation>Einen Ton aus einer .WAV-Datei importieren</translation>
        </message>
        <message>
            <source>Look at the sounds and pictures</source>
            <translation>Die Töne und Bilder ansehen</translation>
        </message>
        <message>
            <source>Delete the pictures and sounds no open program names</source>
            <translation>Die Bilder und Töne löschen, die kein geöffnetes Programm nennt</translation>
        </message>
        <message>
            <source>Insert Pi</source>
            <translation>Pi einfügen</translation>
        </message>
        <message>
            <source>Insert the Greek letter "Pi" into the text</source>
            <translation>Den griechischen Buchstaben „Pi“ in den Text einfügen</translation>
        </message>
        <message>
            <source>Show the menus, dialogs and messages in this language</source>
            <translation>Menüs, Dialoge und Meldungen in dieser Sprache zeigen</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <source>Create a new program</source>
            <translation>Ein neues Programm anlegen</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>Ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>Open an existing program</source>
            <translation>Ein vorhandenes Programm öffnen</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Schl&amp;ießen</translation>
        </message>
        <message>
            <source>Close the active window</source>
            <translation>Das aktive Fenster schließen</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>Print the active window</source>
            <translation>Das aktive Fenster drucken</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Druck&amp;vorschau</translation>
        </message>
        <message>
            <source>Display full pages</source>
            <translation>Ganze Seiten anzeigen</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Drucker&amp;einrichtung...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Drucker und Druckoptionen ändern</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Quit Scribbix</source>
            <translation>Scribbix beenden</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>Copy the selection and put it on the Clipboard</source>
            <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
        </message>
        <message>
            <source>Pen &amp;Tracer</source>
            <translation>&amp;Stiftverfolgung</translation>
        </message>
        <message>
            <source>Show every pen as an arrow while a program runs
Pen Tracer: show every pen as an arrow while a program runs</source>
            <translation>Jeden Stift als Pfeil zeigen, während ein Programm läuft
Stiftverfolgung: jeden Stift als Pfeil zeigen, während ein Programm läuft</translation>
        </message>
        <message>
            <source>&amp;Memory Limit...</source>
            <translation>Speicher&amp;grenze...</translation>
        </message>
        <message>
            <source>Set how much memory a program's values may take</source>
            <translation>Festlegen, wie viel Speicher die Werte eines Programms belegen dürfen</translation>
        </message>
        <message>
            <source>&amp;Full Speed</source>
            <translation>&amp;Volle Geschwindigkeit</translation>
        </message>
        <message>
            <source>Run programs at full speed</source>
            <translation>Programme mit voller Geschwindigkeit ausführen</translation>
        </message>
        <message>
            <source>F&amp;ast</source>
            <translation>Schne&amp;ll</translation>
        </message>
        <message>
            <source>Run programs fast, showing each statement as it runs</source>
            <translation>Programme schnell ausführen und dabei jede Anweisung zeigen</translation>
        </message>
        <message>
            <source>Slo&amp;w</source>
            <translation>Lan&amp;gsam</translation>
        </message>
        <message>
            <source>Run programs slowly, showing each statement as it runs</source>
            <translation>Programme langsam ausführen und dabei jede Anweisung zeigen</translation>
        </message>
        <message>
            <source>Step &amp;by Step</source>
            <translation>Schritt für Schri&amp;tt</translation>
        </message>
        <message>
            <source>Pause programs before every statement</source>
            <translation>Programme vor jeder Anweisung anhalten</translation>
        </message>
        <message>
            <source>Show or hide the variables, calls and pens of the program</source>
            <translation>Die Variablen, Aufrufe und Stifte des Programms zeigen oder verbergen</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>Über&amp;lappend</translation>
        </message>
        <message>
            <source>Arrange windows so they overlap</source>
            <translation>Die Fenster überlappend anordnen</translation>
        </message>
        <message>
            <source>Arrange windows as non-overlapping tiles</source>
            <translation>Die Fenster nebeneinander anordnen, ohne dass sie sich überlappen</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Symbole anordnen</translation>
        </message>
        <message>
            <source>Arrange minimised windows at the bottom</source>
            <translation>Die minimierten Fenster unten anordnen</translation>
        </message>
        <message>
            <source>&amp;File/Edit ToolBar</source>
            <translation>Symbolleiste &amp;Datei/Bearbeiten</translation>
        </message>
        <message>
            <source>Show or hide the File/Edit toolbar</source>
            <translation>Die Symbolleiste Datei/Bearbeiten zeigen oder verbergen</translation>
        </message>
        <message>
            <source>&amp;Tools ToolBar</source>
            <translation>Symbolleiste E&amp;xtras</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Die Symbolleiste Extras zeigen oder verbergen</translation>
        </message>
        <message>
            <source>&amp;Go/Debug ToolBar</source>
            <translation>Symbolleiste &amp;Ausführen/Fehlersuche</translation>
        </message>
        <message>
            <source>Show or hide the Go/Debug toolbar</source>
            <translation>Die Symbolleiste Ausführen/Fehlersuche zeigen oder verbergen</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>S&amp;tatusleiste</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Die Statusleiste zeigen oder verbergen</translation>
        </message>
        <message>
            <source>&amp;Line Numbers</source>
            <translation>&amp;Zeilennummern</translation>
        </message>
        <message>
            <source>Show or hide the line numbers of the edit windows</source>
            <translation>Die Zeilennummern der Bearbeitungsfenster zeigen oder verbergen</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Inhalt</translation>
        </message>
        <message>
            <source>Open the contents of the language reference</source>
            <translation>Das Inhaltsverzeichnis der Sprachreferenz öffnen</translation>
        </message>
        <message>
            <source>&amp;Help on the Word</source>
            <translation>&amp;Hilfe zum Wort</translation>
        </message>
        <message>
            <source>Open the reference page of the keyword or function at the caret</source>
            <translation>Die Referenzseite des Schlüsselworts oder der Funktion an der Schreibmarke öffnen</translation>
        </message>
        <message>
            <source>&amp;About SX...</source>
            <translation>Ü&amp;ber SX...</translation>
        </message>
        <message>
            <source>Display program information and version</source>
            <translation>Informationen und Version des Programms anzeigen</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>&amp;Vergrößern</translation>
        </message>
        <message>
            <source>Show the program or the drawing larger</source>
            <translation>Das Programm oder die Zeichnung größer zeigen</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Ver&amp;kleinern</translation>
        </message>
        <message>
            <source>Show the program or the drawing smaller</source>
            <translation>Das Programm oder die Zeichnung kleiner zeigen</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Originalgröße</translation>
        </message>
        <message>
            <source>Show the program or the drawing at its own size</source>
            <translation>Das Programm oder die Zeichnung in Originalgröße zeigen</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>&amp;System</translation>
        </message>
        <message>
            <source>Follow the language of the system</source>
            <translation>Der Sprache des Systems folgen</translation>
        </message>
        <message>
            <source>Inspector</source>
            <translation>Inspektor</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Funktion</translation>
        </message>
        <message>
            <source>Called at</source>
            <translation>Aufgerufen in</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>x, y</source>
            <translation>x, y</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Richtung</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Up/Down</source>
            <translation>Oben/Unten</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variablen</translation>
        </message>
        <message>
            <source>Calls</source>
            <translation>Aufrufe</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Stifte</translation>
        </message>
        <message>
            <source>No program has run yet</source>
            <translation>Es ist noch kein Programm gelaufen</translation>
        </message>
        <message>
            <source>Running…</source>
            <translation>Läuft…</translation>
        </message>
        <message>
            <source>Double-click to show the next %1</source>
            <translation>Doppelklicken, um die nächsten %1 zu zeigen</translation>
        </message>
        <message>
            <source>Full speed</source>
            <translation>Volle Geschwindigkeit</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Schnell</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Langsam</translation>
        </message>
        <message>
            <source>Step by step</source>
            <translation>Schritt für Schritt</translation>
        </message>
        <message>
            <source>How fast programs run</source>
            <translation>Wie schnell Programme laufen</translation>
        </message>
        <message>
            <source>Full speed, or slowed to show each statement as it runs</source>
            <translation>Volle Geschwindigkeit, oder langsamer, um jede Anweisung beim Ausführen zu zeigen</translation>
        </message>
        <message>
            <source>Exa&amp;mples</source>
            <translation>Beispie&amp;le</translation>
        </message>
        <message>
            <source>File/Edit</source>
            <translation>Datei/Bearbeiten</translation>
        </message>
        <message>
            <source>Go/Debug</source>
            <translation>Ausführen/Fehlersuche</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Extras</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Programm</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>E&amp;xtras</translation>
        </message>
        <message>
            <source>&amp;Debug</source>
            <translation>Fehler&amp;suche</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Fenster</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>S&amp;topp</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Zuletzt geöffnete Datei</translation>
        </message>
        <message>
            <source>(none installed)</source>
            <translation>(keine installiert)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Z %1, Sp %2</translation>
        </message>
        <message>
            <source>&amp;Go (Rerun)</source>
            <translation>&amp;Ausführen (erneut)</translation>
        </message>
        <message>
            <source>Run the same program again
Run the same program again</source>
            <translation>Dasselbe Programm noch einmal ausführen
Dasselbe Programm noch einmal ausführen</translation>
        </message>
        <message>
            <source>&amp;Extended Print...</source>
            <translation>E&amp;rweitertes Drucken...</translation>
        </message>
        <message>
            <source>Print the RUN window at a chosen scale</source>
            <translation>Das Ausgabefenster in einem gewählten Maßstab drucken</translation>
        </message>
        <message>
            <source>Preview the extended print</source>
            <translation>Eine Vorschau des erweiterten Drucks zeigen</translation>
        </message>
        <message>
            <source>Export &amp;Drawing...</source>
            <translation>Zeichnung e&amp;xportieren...</translation>
        </message>
        <message>
            <source>Save the drawing as a PNG, SVG or PDF file</source>
            <translation>Die Zeichnung als PNG-, SVG- oder PDF-Datei speichern</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>&amp;Animation exportieren...</translation>
        </message>
        <message>
            <source>Run the program again and save what the window shows as an animated GIF or WebP</source>
            <translation>Das Programm noch einmal ausführen und das, was das Fenster zeigt, als animiertes GIF oder WebP speichern</translation>
        </message>
        <message>
            <source>&amp;Fit to Window</source>
            <translation>An Fenster an&amp;passen</translation>
        </message>
        <message>
            <source>Scale the drawing to the RUN window</source>
            <translation>Die Zeichnung an das Ausgabefenster anpassen</translation>
        </message>
        <message>
            <source>&amp;Pause</source>
            <translation>&amp;Pause</translation>
        </message>
        <message>
            <source>Pause the running program</source>
            <translation>Das laufende Programm anhalten</translation>
        </message>
        <message>
            <source>Single &amp;Step</source>
            <translation>&amp;Einzelschritt</translation>
        </message>
        <message>
            <source>Run one statement; a function it calls runs through without stopping
Run one statement; a function it calls runs through without stopping</source>
            <translation>Eine Anweisung ausführen; eine aufgerufene Funktion läuft ohne Halt durch
Eine Anweisung ausführen; eine aufgerufene Funktion läuft ohne Halt durch</translation>
        </message>
        <message>
            <source>Step &amp;Into</source>
            <translation>&amp;Hineinspringen</translation>
        </message>
        <message>
            <source>Run one statement, stopping at the start of a function it calls
Run one statement, stopping at the start of a function it calls</source>
            <translation>Eine Anweisung ausführen und am Anfang einer aufgerufenen Funktion anhalten
Eine Anweisung ausführen und am Anfang einer aufgerufenen Funktion anhalten</translation>
        </message>
        <message>
            <source>Step &amp;Out</source>
            <translation>He&amp;rausspringen</translation>
        </message>
        <message>
            <source>Run until the function the program is paused in returns, then stop
Run until the function the program is paused in returns, then stop</source>
            <translation>Ausführen, bis die Funktion zurückkehrt, in der das Programm angehalten ist, dann anhalten
Ausführen, bis die Funktion zurückkehrt, in der das Programm angehalten ist, dann anhalten</translation>
        </message>
        <message>
            <source>&amp;Continue</source>
            <translation>&amp;Fortsetzen</translation>
        </message>
        <message>
            <source>Continue the paused program</source>
            <translation>Das angehaltene Programm fortsetzen</translation>
        </message>
        <message>
            <source>Stop the running program</source>
            <translation>Das laufende Programm beenden</translation>
        </message>
        <message>
            <source>Show &amp;What This Line Drew</source>
            <translation>&amp;Was hat diese Zeile gezeichnet?</translation>
        </message>
        <message>
            <source>Outline in the RUN window what the caret's statement drew in the last run</source>
            <translation>Im Ausgabefenster umranden, was die Anweisung an der Schreibmarke im letzten Lauf gezeichnet hat</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>Zei&amp;tleiste der Zeichnung</translation>
        </message>
        <message>
            <source>Play the last run's drawing back step by step</source>
            <translation>Die Zeichnung des letzten Laufs Schritt für Schritt abspielen</translation>
        </message>
        <message>
            <source>W&amp;hich Statement Drew This?</source>
            <translation>&amp;Welche Anweisung hat das gezeichnet?</translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it (or Ctrl+click at any time)</source>
            <translation>Auf die Zeichnung klicken, um die Anweisung zu finden, die sie gezeichnet hat (oder jederzeit Strg+Klick)</translation>
        </message>
        <message>
            <source>Welcome to Scribbix!</source>
            <translation>Willkommen bei Scribbix!</translation>
        </message>
        <message>
            <source>Scribbix version %1</source>
            <translation>Scribbix Version %1</translation>
        </message>
        <message>
            <source>Write turtle-graphics programs and watch them draw.</source>
            <translation>Turtle-Grafik-Programme schreiben und ihnen beim Zeichnen zusehen.</translation>
        </message>
        <message>
            <source>Help: the Help menu, or F1 on a word of the program.</source>
            <translation>Hilfe: das Menü Hilfe, oder F1 auf einem Wort des Programms.</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>%1 (example)</source>
            <translation>%1 (Beispiel)</translation>
        </message>
        <message>
            <source>Scribbix Files (*.SX)</source>
            <translation>Scribbix-Dateien (*.SX)</translation>
        </message>
        <message>
            <source>Failed to open document.</source>
            <translation>Das Dokument konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Failed to save document.</source>
            <translation>Das Dokument konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Änderungen an %1 speichern?</translation>
        </message>
        <message>
            <source>Scribbix did not end normally last time. These programs had changes that were not saved (%1):

%2
Open them with their changes (Yes), or discard the changes (No)?</source>
            <translation>Scribbix wurde beim letzten Mal nicht normal beendet. Diese Programme hatten Änderungen, die nicht gespeichert waren (%1):

%2
Mit ihren Änderungen öffnen (Ja) oder die Änderungen verwerfen (Nein)?</translation>
        </message>
        <message>
            <source>%1 (recovered)</source>
            <translation>%1 (wiederhergestellt)</translation>
        </message>
        <message>
            <source>Memory Limit</source>
            <translation>Speichergrenze</translation>
        </message>
        <message>
            <source>Megabytes that a program's strings, lists and associative arrays may take
(0: the default, %1 MB on this computer):</source>
            <translation>Megabyte, die Zeichenketten, Listen und assoziative Arrays eines Programms belegen dürfen
(0: der Standardwert, %1 MB auf diesem Computer):</translation>
        </message>
        <message>
            <source>&amp;Check Against Target...</source>
            <translation>Mit &amp;Ziel vergleichen...</translation>
        </message>
        <message>
            <source>Sou&amp;nds &amp;&amp; Pictures...</source>
            <translation>Töne &amp;&amp; Bil&amp;der...</translation>
        </message>
        <message>
            <source>Remove &amp;Unused Pictures and Sounds...</source>
            <translation>&amp;Unbenutzte Bilder und Töne entfernen...</translation>
        </message>
        <message>
            <source>Ins&amp;pector</source>
            <translation>&amp;Inspektor</translation>
        </message>
        <message>
            <source>T&amp;ile</source>
            <translation>&amp;Nebeneinander</translation>
        </message>
        <message>
            <source>Lang&amp;uage</source>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <source>Extended Print Previe&amp;w...</source>
            <translation>Erweiterte Druckvorscha&amp;u...</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>&amp;Stopp</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Zeile %1: %2.</translation>
        </message>
        <message>
            <source>Evaluate</source>
            <translation>Berechnen</translation>
        </message>
        <message>
            <source>continuous
evaluation</source>
            <translation>laufend
berechnen</translation>
        </message>
        <message>
            <source>Scribbix Expression Evaluator</source>
            <translation>Scribbix-Ausdrucksrechner</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>the source expression:</source>
            <translation>der Ausdruck im Quelltext:</translation>
        </message>
        <message>
            <source>Scribbix's interpretation:</source>
            <translation>So versteht Scribbix ihn:</translation>
        </message>
        <message>
            <source>computed value:</source>
            <translation>berechneter Wert:</translation>
        </message>
        <message>
            <source>Match &amp;case</source>
            <translation>&amp;Groß-/Kleinschreibung beachten</translation>
        </message>
        <message>
            <source>Match &amp;whole word only</source>
            <translation>Nur ganzes &amp;Wort</translation>
        </message>
        <message>
            <source>&amp;Find Next</source>
            <translation>&amp;Nächstes suchen</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Fi&amp;nd what:</source>
            <translation>&amp;Suchen nach:</translation>
        </message>
        <message>
            <source>Re&amp;place with:</source>
            <translation>Ersetzen &amp;durch:</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Richtung</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>N&amp;ach oben</translation>
        </message>
        <message>
            <source>&amp;Down</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>E&amp;rsetzen</translation>
        </message>
        <message>
            <source>Replace &amp;All</source>
            <translation>&amp;Alle ersetzen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Picture Import</source>
            <translation>Bild importieren</translation>
        </message>
        <message>
            <source>Import Sound</source>
            <translation>Ton importieren</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>picture name</source>
            <translation>Name des Bildes</translation>
        </message>
        <message>
            <source>anchor x coord (pixels from the left edge)</source>
            <translation>Ankerpunkt x (Pixel vom linken Rand)</translation>
        </message>
        <message>
            <source>anchor y coord (pixels from the top edge)</source>
            <translation>Ankerpunkt y (Pixel vom oberen Rand)</translation>
        </message>
        <message>
            <source>file</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>sound name</source>
            <translation>Name des Tons</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORTIEREN</translation>
        </message>
        <message>
            <source>select another sound</source>
            <translation>anderen Ton wählen</translation>
        </message>
        <message>
            <source>PLAY the sound</source>
            <translation>Ton ABSPIELEN</translation>
        </message>
        <message>
            <source>Sound and Picture Wizard</source>
            <translation>Assistent für Töne und Bilder</translation>
        </message>
        <message>
            <source>          INSERT
the statement at left</source>
            <translation>          EINFÜGEN
die Anweisung links</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Töne</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Seite %1</translation>
        </message>
        <message>
            <source>Printed by Scribbix %1</source>
            <translation>Gedruckt mit Scribbix %1</translation>
        </message>
        <message>
            <source>You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.</source>
            <translation>Der //RunMe-Modus geht nicht mit ungespeicherten Programmen.  Speichern Sie das Programm und führen Sie es erneut aus.</translation>
        </message>
        <message>
            <source>Could not read the target %1: %2. The program was not run.</source>
            <translation>Das Ziel %1 konnte nicht gelesen werden: %2. Das Programm wurde nicht ausgeführt.</translation>
        </message>
        <message>
            <source>Could not save the document; //RunMe mode aborted</source>
            <translation>Das Dokument konnte nicht gespeichert werden; //RunMe-Modus abgebrochen</translation>
        </message>
        <message>
            <source>Characters that program text cannot hold were replaced by "?".</source>
            <translation>Zeichen, die ein Programmtext nicht enthalten kann, wurden durch „?“ ersetzt.</translation>
        </message>
        <message>
            <source>Line %1 has %2 characters: an Edit window holds lines of up to %3 characters.</source>
            <translation>Zeile %1 hat %2 Zeichen: Ein Bearbeitungsfenster fasst Zeilen mit bis zu %3 Zeichen.</translation>
        </message>
        <message>
            <source>some pictures were not deleted</source>
            <translation>einige Bilder wurden nicht gelöscht</translation>
        </message>
        <message>
            <source>Remove Unused Pictures and Sounds</source>
            <translation>Unbenutzte Bilder und Töne entfernen</translation>
        </message>
        <message>
            <source>These names appear nowhere in the open programs. A name a program computes is not seen: clear the mark of any you want to keep.</source>
            <translation>Diese Namen kommen in keinem geöffneten Programm vor. Ein Name, den ein Programm erst berechnet, wird nicht erkannt: Entfernen Sie das Häkchen bei allen, die Sie behalten wollen.</translation>
        </message>
        <message>
            <source>every picture and sound is named in a program</source>
            <translation>jedes Bild und jeder Ton wird in einem Programm genannt</translation>
        </message>
        <message>
            <source>The anchor is the point of the picture that is placed at the pen's position. It is counted in pixels from the picture's top-left corner.</source>
            <translation>Der Ankerpunkt ist der Punkt des Bildes, der an die Position des Stifts gesetzt wird. Er wird in Pixeln von der linken oberen Ecke des Bildes gezählt.</translation>
        </message>
        <message>
            <source>Bitmap (*.BMP) files</source>
            <translation>Bitmap-Dateien (*.BMP)</translation>
        </message>
        <message>
            <source>Bitmap (*.bmp) files</source>
            <translation>Bitmap-Dateien (*.bmp)</translation>
        </message>
        <message>
            <source>Sound (*.WAV) files</source>
            <translation>Ton-Dateien (*.WAV)</translation>
        </message>
        <message>
            <source>Sound (*.wav) files</source>
            <translation>Ton-Dateien (*.wav)</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
        </message>
        <message>
            <source>Cannot find "%1".</source>
            <translation>„%1“ wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Passed the end of the program; searched on from the start.</source>
            <translation>Ende des Programms erreicht; die Suche ging am Anfang weiter.</translation>
        </message>
        <message>
            <source>Passed the start of the program; searched on from the end.</source>
            <translation>Anfang des Programms erreicht; die Suche ging am Ende weiter.</translation>
        </message>
        <message>
            <source>Replaced 1 occurrence.</source>
            <translation>1 Vorkommen ersetzt.</translation>
        </message>
        <message>
            <source>Replaced %1 occurrences.</source>
            <translation>%1 Vorkommen ersetzt.</translation>
        </message>
        <message>
            <source>An error was found while running a Scribbix program:</source>
            <translation>Beim Ausführen eines Scribbix-Programms wurde ein Fehler gefunden:</translation>
        </message>
        <message>
            <source>go to the source code where the error occured</source>
            <translation>zu der Stelle im Programm gehen, an der der Fehler auftrat</translation>
        </message>
        <message>
            <source>Highlight the
       HALT</source>
            <translation>HALT
   markieren</translation>
        </message>
        <message>
            <source>program execution stopped</source>
            <translation>Programmausführung beendet</translation>
        </message>
        <message>
            <source>highlight the last statement</source>
            <translation>die letzte Anweisung markieren</translation>
        </message>
        <message>
            <source>Run-Time Error</source>
            <translation>Laufzeitfehler</translation>
        </message>
        <message>
            <source>Halt</source>
            <translation>Halt</translation>
        </message>
        <message>
            <source>Program Stopped</source>
            <translation>Programm beendet</translation>
        </message>
        <message>
            <source>Compile Error</source>
            <translation>Übersetzungsfehler</translation>
        </message>
        <message>
            <source>line %1 of %2</source>
            <translation>Zeile %1 von %2</translation>
        </message>
        <message>
            <source>line %1</source>
            <translation>Zeile %1</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animation exportieren</translation>
        </message>
        <message>
            <source>GIF animation (*.gif);;WebP animation (*.webp)</source>
            <translation>GIF-Animation (*.gif);;WebP-Animation (*.webp)</translation>
        </message>
        <message>
            <source>An animation can be saved as .gif or .webp: the file name's extension chooses the format.</source>
            <translation>Eine Animation kann als .gif oder .webp gespeichert werden: Die Endung des Dateinamens bestimmt das Format.</translation>
        </message>
        <message>
            <source>The program reads %1, so its run cannot be exported: nobody is there to answer it.</source>
            <translation>Das Programm liest %1, daher kann sein Lauf nicht exportiert werden: Niemand ist da, um zu antworten.</translation>
        </message>
        <message>
            <source>The animation could not be written to %1.</source>
            <translation>Die Animation konnte nicht in %1 geschrieben werden.</translation>
        </message>
        <message>
            <source>Animated WebP</source>
            <translation>Animiertes WebP</translation>
        </message>
        <message>
            <source>Frames per &amp;second:</source>
            <translation>Bilder pro &amp;Sekunde:</translation>
        </message>
        <message>
            <source>Full: pictures move, the drawing appears at once</source>
            <translation>Voll: Bilder bewegen sich, die Zeichnung erscheint sofort</translation>
        </message>
        <message>
            <source>Drawing speed, as the Drawing Timeline plays</source>
            <translation>Zeichengeschwindigkeit, wie die Zeitleiste der Zeichnung sie abspielt</translation>
        </message>
        <message>
            <source>Drawing s&amp;peed:</source>
            <translation>&amp;Zeichengeschwindigkeit:</translation>
        </message>
        <message>
            <source>The window's</source>
            <translation>Die des Fensters</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>Halb</translation>
        </message>
        <message>
            <source>Twice</source>
            <translation>Doppelt</translation>
        </message>
        <message>
            <source>%1, %2 x %3</source>
            <translation>%1, %2 x %3</translation>
        </message>
        <message>
            <source>Si&amp;ze:</source>
            <translation>&amp;Größe:</translation>
        </message>
        <message>
            <source>&amp;Loop (else play once)</source>
            <translation>&amp;Wiederholen (sonst einmal abspielen)</translation>
        </message>
        <message>
            <source>Length at &amp;most:</source>
            <translation>&amp;Höchstens so lang:</translation>
        </message>
        <message>
            <source>Exporting %1...</source>
            <translation>%1 wird exportiert...</translation>
        </message>
        <message>
            <source>Exported %1 frames, %2 s, to %3</source>
            <translation>%1 Bilder, %2 s, nach %3 exportiert</translation>
        </message>
        <message>
            <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
            <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
        </message>
        <message>
            <source>A drawing can be saved as .png, .svg or .pdf: the file name's extension chooses the format.</source>
            <translation>Eine Zeichnung kann als .png, .svg oder .pdf gespeichert werden: Die Endung des Dateinamens bestimmt das Format.</translation>
        </message>
        <message>
            <source>This drawing was made with animation or input (the mouse, keys, a form or the pen tracer), so running the program again would not draw it the same way. It can only be saved as a PNG at the window's size.</source>
            <translation>Diese Zeichnung entstand mit Animation oder Eingaben (Maus, Tasten, ein Formular oder die Stiftverfolgung), ein neuer Lauf würde sie also nicht gleich zeichnen. Sie kann nur als PNG in Fenstergröße gespeichert werden.</translation>
        </message>
        <message>
            <source>The drawing could not be written to %1.</source>
            <translation>Die Zeichnung konnte nicht in %1 geschrieben werden.</translation>
        </message>
        <message>
            <source>Export Drawing</source>
            <translation>Zeichnung exportieren</translation>
        </message>
        <message>
            <source>The window's size, %1 x %2</source>
            <translation>Fenstergröße, %1 x %2</translation>
        </message>
        <message>
            <source>Twice the size, %1 x %2 (runs the program again)</source>
            <translation>Doppelte Größe, %1 x %2 (führt das Programm noch einmal aus)</translation>
        </message>
        <message>
            <source>A larger or smaller canvas (runs the program again):</source>
            <translation>Eine größere oder kleinere Zeichenfläche (führt das Programm noch einmal aus):</translation>
        </message>
        <message>
            <source>Run Window Print</source>
            <translation>Ausgabefenster drucken</translation>
        </message>
        <message>
            <source>Run the SX Program again, this time with width()=%1 and height()=%2, print the results.</source>
            <translation>Das SX-Programm noch einmal ausführen, diesmal mit width()=%1 und height()=%2, und das Ergebnis drucken.</translation>
        </message>
        <message>
            <source> 0.5x reduction</source>
            <translation> 0,5x verkleinert</translation>
        </message>
        <message>
            <source>1x (print to scale)</source>
            <translation>1x (maßstabsgetreu drucken)</translation>
        </message>
        <message>
            <source>2x magnification</source>
            <translation>2x vergrößert</translation>
        </message>
        <message>
            <source>maximum fit in page</source>
            <translation>größtmöglich auf der Seite</translation>
        </message>
        <message>
            <source>Print Screen</source>
            <translation>Bildschirm drucken</translation>
        </message>
        <message>
            <source>Re-run and Print</source>
            <translation>Neu ausführen und drucken</translation>
        </message>
        <message>
            <source>write a program, run it, watch it draw</source>
            <translation>ein Programm schreiben, ausführen, beim Zeichnen zusehen</translation>
        </message>
        <message>
            <source>1 picture</source>
            <translation>1 Bild</translation>
        </message>
        <message>
            <source>%1 pictures</source>
            <translation>%1 Bildern</translation>
        </message>
        <message>
            <source>1 sound</source>
            <translation>1 Ton</translation>
        </message>
        <message>
            <source>%1 sounds</source>
            <translation>%1 Tönen</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>gespeichert</translation>
        </message>
        <message>
            <source>saved with %1</source>
            <translation>gespeichert mit %1</translation>
        </message>
        <message>
            <source> and </source>
            <translation> und </translation>
        </message>
        <message>
            <source>speed, pixels/second</source>
            <translation>Geschwindigkeit, Pixel/Sekunde</translation>
        </message>
        <message>
            <source>trail mode</source>
            <translation>Spurmodus</translation>
        </message>
        <message>
            <source>above/under</source>
            <translation>oben/unten</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>Endpunkt</translation>
        </message>
        <message>
            <source>Show the desktop's colours, kept readable</source>
            <translation>Die Farben des Desktops zeigen, gut lesbar gehalten</translation>
        </message>
        <message>
            <source>&amp;Light</source>
            <translation>&amp;Hell</translation>
        </message>
        <message>
            <source>Show dark text on light grounds</source>
            <translation>Dunkle Schrift auf hellem Grund zeigen</translation>
        </message>
        <message>
            <source>&amp;Dark</source>
            <translation>&amp;Dunkel</translation>
        </message>
        <message>
            <source>Show light text on dark grounds</source>
            <translation>Helle Schrift auf dunklem Grund zeigen</translation>
        </message>
        <message>
            <source>&amp;High Contrast</source>
            <translation>Hoher &amp;Kontrast</translation>
        </message>
        <message>
            <source>Show white and bright colours on black</source>
            <translation>Weiß und kräftige Farben auf Schwarz zeigen</translation>
        </message>
        <message>
            <source>Interface Si&amp;ze...</source>
            <translation>Oberflächen&amp;größe...</translation>
        </message>
        <message>
            <source>Make menus, toolbars, docks, dialogs and help larger, for a projector</source>
            <translation>Menüs, Symbolleisten, Seitenleisten, Dialoge und Hilfe größer zeigen, für einen Projektor</translation>
        </message>
        <message>
            <source>Th&amp;eme</source>
            <translation>&amp;Farbschema</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Zeichnung &amp;beschreiben...</translation>
        </message>
        <message>
            <source>Say in words what the last run drew</source>
            <translation>In Worten sagen, was der letzte Lauf gezeichnet hat</translation>
        </message>
    </context>
    <context>
        <name>SX_DescribeDialog</name>
        <message>
            <source>Describe Drawing</source>
            <translation>Zeichnung beschreiben</translation>
        </message>
        <message>
            <source>What the drawing holds</source>
            <translation>Was die Zeichnung enthält</translation>
        </message>
    </context>
    <context>
        <name>SX_EditView</name>
        <message>
            <source>Program source</source>
            <translation>Programmtext</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Zeile %1, Spalte %2</translation>
        </message>
    </context>
    <context>
        <name>SX_ExportSizeDialog</name>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
    </context>
    <context>
        <name>SX_HelpWindow</name>
        <message>
            <source>Filter topics</source>
            <translation>Themen filtern</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Topics</source>
            <translation>Themen</translation>
        </message>
        <message>
            <source>Help topic</source>
            <translation>Hilfethema</translation>
        </message>
    </context>
    <context>
        <name>SX_InkTimeline</name>
        <message>
            <source>Back to the start</source>
            <translation>Zurück zum Anfang</translation>
        </message>
        <message>
            <source>One primitive back</source>
            <translation>Ein Element zurück</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>One primitive forward</source>
            <translation>Ein Element vor</translation>
        </message>
        <message>
            <source>To the end</source>
            <translation>Zum Ende</translation>
        </message>
        <message>
            <source>Primitives a second</source>
            <translation>Elemente pro Sekunde</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Drawing Timeline</source>
            <translation>Zeitleiste der Zeichnung</translation>
        </message>
        <message>
            <source>Drawing step</source>
            <translation>Zeichenschritt</translation>
        </message>
        <message>
            <source>Playback speed</source>
            <translation>Abspielgeschwindigkeit</translation>
        </message>
    </context>
    <context>
        <name>SX_Inspector</name>
        <message>
            <source>Inspector</source>
            <translation>Inspektor</translation>
        </message>
        <message>
            <source>The variables, calls and pens of the paused program</source>
            <translation>Die Variablen, Aufrufe und Stifte des angehaltenen Programms</translation>
        </message>
        <message>
            <source>Program state</source>
            <translation>Zustand des Programms</translation>
        </message>
        <message>
            <source>Inspector pages</source>
            <translation>Seiten des Inspektors</translation>
        </message>
    </context>
    <context>
        <name>SX_LineNumberArea</name>
        <message>
            <source>Line numbers</source>
            <translation>Zeilennummern</translation>
        </message>
    </context>
    <context>
        <name>SX_MainFrame</name>
        <message>
            <source>Program windows</source>
            <translation>Programmfenster</translation>
        </message>
        <message>
            <source>Status bar</source>
            <translation>Statusleiste</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Caret position</source>
            <translation>Position der Schreibmarke</translation>
        </message>
        <message>
            <source>%1 toolbar</source>
            <translation>Symbolleiste %1</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>%1 on</source>
            <translation>%1 an</translation>
        </message>
        <message>
            <source>%1 off</source>
            <translation>%1 aus</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Zeile %1, Spalte %2</translation>
        </message>
    </context>
    <context>
        <name>SX_MediaWizard</name>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Play the selected sound</source>
            <translation>Den gewählten Ton abspielen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Töne</translation>
        </message>
        <message>
            <source>Statement to insert</source>
            <translation>Einzufügende Anweisung</translation>
        </message>
    </context>
    <context>
        <name>SX_RunInk</name>
        <message>
            <source>Nothing was drawn there</source>
            <translation>Dort wurde nichts gezeichnet</translation>
        </message>
        <message>
            <source>This line drew nothing in the last run</source>
            <translation>Diese Zeile hat im letzten Lauf nichts gezeichnet</translation>
        </message>
        <message numerus="yes">
            <source>This line drew %n primitive(s)</source>
            <translation>
                <numerusform>Diese Zeile hat %n Element gezeichnet</numerusform>
                <numerusform>Diese Zeile hat %n Elemente gezeichnet</numerusform>
            </translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it</source>
            <translation>Auf die Zeichnung klicken, um die Anweisung zu finden, die sie gezeichnet hat</translation>
        </message>
        <message>
            <source>The first %1 steps are no longer kept, only the picture they left</source>
            <translation>Die ersten %1 Schritte sind nicht mehr gespeichert, nur das Bild, das sie hinterlassen haben</translation>
        </message>
        <message>
            <source>One of the first %1 steps drew this; they are no longer kept</source>
            <translation>Einer der ersten %1 Schritte hat das gezeichnet; sie sind nicht mehr gespeichert</translation>
        </message>
    </context>
    <context>
        <name>SX_RunView</name>
        <message>
            <source>&amp;Which Statement Drew This?</source>
            <translation>&amp;Welche Anweisung hat das gezeichnet?</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>Zei&amp;tleiste der Zeichnung</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>&amp;Animation exportieren...</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Zeichnung</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Zeichnung &amp;beschreiben...</translation>
        </message>
    </context>
    <context>
        <name>SX_SoundImportDlg</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
</TS>
