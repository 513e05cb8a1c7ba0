<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
    <context>
        <name>QObject</name>
        <message>
            <source>Interface Size</source>
            <translation>Grootte van de interface</translation>
        </message>
        <message>
            <source>Size of menus, toolbars, docks, dialogs and help (%):</source>
            <translation>Grootte van menu’s, werkbalken, panelen, dialoogvensters en help (%):</translation>
        </message>
    </context>
    <context>
        <name>SX</name>
        <message>
            <source>Paused at line %1</source>
            <translation>Gepauzeerd op regel %1</translation>
        </message>
        <message>
            <source>After the run of %1</source>
            <translation>Na het uitvoeren van %1</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Opsl&amp;aan</translation>
        </message>
        <message>
            <source>Save the active program</source>
            <translation>Het actieve programma opslaan</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Opslaan a&amp;ls...</translation>
        </message>
        <message>
            <source>Save the active program with a new name</source>
            <translation>Het actieve programma onder een nieuwe naam opslaan</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Ongedaan maken</translation>
        </message>
        <message>
            <source>Undo the last action</source>
            <translation>De laatste handeling ongedaan maken</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Opnie&amp;uw</translation>
        </message>
        <message>
            <source>Redo the last action undone</source>
            <translation>De laatst ongedaan gemaakte handeling opnieuw uitvoeren</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>K&amp;nippen</translation>
        </message>
        <message>
            <source>Cut the selection and put it on the Clipboard</source>
            <translation>De selectie knippen en op het klembord zetten</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Plakken</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents</source>
            <translation>De inhoud van het klembord invoegen</translation>
        </message>
        <message>
            <source>Paste &amp;Special...</source>
            <translation>Plakken &amp;speciaal...</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents as text</source>
            <translation>De inhoud van het klembord als tekst invoegen</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <translation>&amp;Alles selecteren</translation>
        </message>
        <message>
            <source>Select the entire program</source>
            <translation>Het hele programma selecteren</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Zoeken...</translation>
        </message>
        <message>
            <source>Find the specified text</source>
            <translation>De opgegeven tekst zoeken</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>&amp;Volgende zoeken</translation>
        </message>
        <message>
            <source>Find the next occurrence</source>
            <translation>De volgende plek zoeken</translation>
        </message>
        <message>
            <source>R&amp;eplace...</source>
            <translation>Ve&amp;rvangen...</translation>
        </message>
        <message>
            <source>Replace specific text with different text</source>
            <translation>Een tekst door een andere tekst vervangen</translation>
        </message>
        <message>
            <source>&amp;Go</source>
            <translation>&amp;Uitvoeren</translation>
        </message>
        <message>
            <source>Run the program</source>
            <translation>Het programma uitvoeren</translation>
        </message>
        <message>
            <source>Run the program and compare its drawing with a target file</source>
            <translation>Het programma uitvoeren en de tekening vergelijken met een doelbestand</translation>
        </message>
        <message>
            <source>Targets (*.target);;All files (*)</source>
            <translation>Doelen (*.target);;Alle bestanden (*)</translation>
        </message>
        <message>
            <source>&amp;Evaluate...</source>
            <translation>&amp;Evalueren...</translation>
        </message>
        <message>
            <source>Evaluate an expression</source>
            <translation>Een expressie evalueren</translation>
        </message>
        <message>
            <source>&amp;Beautify</source>
            <translation>&amp;Verfraaien</translation>
        </message>
        <message>
            <source>Spell the keywords as the language does</source>
            <translation>De sleutelwoorden schrijven zoals de taal ze schrijft</translation>
        </message>
        <message>
            <source>Indent &amp;Right</source>
            <translation>Naar &amp;rechts inspringen</translation>
        </message>
        <message>
            <source>Indent the selected lines one more tab</source>
            <translation>De geselecteerde regels één tab verder laten inspringen</translation>
        </message>
        <message>
            <source>Indent &amp;Left</source>
            <translation>Naar &amp;links inspringen</translation>
        </message>
        <message>
            <source>Indent the selected lines one tab less</source>
            <translation>De geselecteerde regels één tab minder laten inspringen</translation>
        </message>
        <message>
            <source>&amp;Comment/Uncomment</source>
            <translation>&amp;Commentaar aan/uit</translation>
        </message>
        <message>
            <source>Comment or uncomment the selected lines</source>
            <translation>Van de geselecteerde regels commentaar maken, of dat ongedaan maken</translation>
        </message>
        <message>
            <source>Select the Pen's &amp;Font...</source>
            <translation>Letter&amp;type van de pen...</translation>
        </message>
        <message>
            <source>Type a PEN command with font selection arguments
Select the pen's font</source>
            <translation>Een PEN-opdracht typen met de argumenten van het gekozen lettertype
Het lettertype van de pen kiezen</translation>
        </message>
        <message>
            <source>Select a C&amp;olor...</source>
            <translation>&amp;Kleur kiezen...</translation>
        </message>
        <message>
            <source>Type a selected color as R, G, B numbers
Select color R,G,B</source>
            <translation>Een gekozen kleur typen als R-, G-, B-getallen
Kleur R,G,B kiezen</translation>
        </message>
        <message>
            <source>Import a &amp;Picture...</source>
            <translation>&amp;Afbeelding importeren...</translation>
        </message>
        <message>
            <source>Import a picture from a .BMP file</source>
            <translation>Een afbeelding importeren uit een .BMP-bestand</translation>
        </message>
        <message>
            <source>Import a &amp;Sound...</source>
            <translation>&amp;Geluid importeren...</translation>
        </message>
        <message>
            <source>Import a sound from a .WAV file</source>
            <translation>Een geluid importeren uit een .WAV-bestand</translation>
        </message>
        <message>
            <source>Look at the sounds and pictures</source>
            <translation>De geluiden en afbeeldingen bekijken</translation>
        </message>
        <message>
            <source>Delete the pictures and sounds no open program names</source>
            <translation>De afbeeldingen en geluiden verwijderen die geen geopend programma noemt</translation>
        </message>
        <message>
            <source>Insert Pi</source>
            <translation>Pi invoegen</translation>
        </message>
        <message>
            <source>Insert the Greek letter "Pi" into the text</source>
            <translation>De Griekse letter "Pi" in de tekst invoegen</translation>
        </message>
        <message>
            <source>Show the menus, dialogs and messages in this language</source>
            <translation>De menu’s, dialoogvensters en meldingen in deze taal tonen</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nieuw</translation>
        </message>
        <message>
            <source>Create a new program</source>
            <translation>Een nieuw programma maken</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Openen...</translation>
        </message>
        <message>
            <source>Open an existing program</source>
            <translation>Een bestaand programma openen</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sluiten</translation>
        </message>
        <message>
            <source>Close the active window</source>
            <translation>Het actieve venster sluiten</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Af&amp;drukken...</translation>
        </message>
        <message>
            <source>Print the active window</source>
            <translation>Het actieve venster afdrukken</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Afdrukvoor&amp;beeld</translation>
        </message>
        <message>
            <source>Display full pages</source>
            <translation>Volledige pagina’s weergeven</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Afdruk&amp;instellingen...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>De printer en de afdrukopties wijzigen</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>A&amp;fsluiten</translation>
        </message>
        <message>
            <source>Quit Scribbix</source>
            <translation>Scribbix afsluiten</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopiëren</translation>
        </message>
        <message>
            <source>Copy the selection and put it on the Clipboard</source>
            <translation>De selectie kopiëren en op het klembord zetten</translation>
        </message>
        <message>
            <source>Pen &amp;Tracer</source>
            <translation>&amp;Pennen volgen</translation>
        </message>
        <message>
            <source>Show every pen as an arrow while a program runs
Pen Tracer: show every pen as an arrow while a program runs</source>
            <translation>Elke pen als pijl tonen terwijl een programma loopt
Pennen volgen: elke pen als pijl tonen terwijl een programma loopt</translation>
        </message>
        <message>
            <source>&amp;Memory Limit...</source>
            <translation>&amp;Geheugenlimiet...</translation>
        </message>
        <message>
            <source>Set how much memory a program's values may take</source>
            <translation>Instellen hoeveel geheugen de waarden van een programma mogen innemen</translation>
        </message>
        <message>
            <source>&amp;Full Speed</source>
            <translation>&amp;Volle snelheid</translation>
        </message>
        <message>
            <source>Run programs at full speed</source>
            <translation>Programma’s op volle snelheid uitvoeren</translation>
        </message>
        <message>
            <source>F&amp;ast</source>
            <translation>S&amp;nel</translation>
        </message>
        <message>
            <source>Run programs fast, showing each statement as it runs</source>
            <translation>Programma’s snel uitvoeren en elke opdracht tonen terwijl die loopt</translation>
        </message>
        <message>
            <source>Slo&amp;w</source>
            <translation>&amp;Langzaam</translation>
        </message>
        <message>
            <source>Run programs slowly, showing each statement as it runs</source>
            <translation>Programma’s langzaam uitvoeren en elke opdracht tonen terwijl die loopt</translation>
        </message>
        <message>
            <source>Step &amp;by Step</source>
            <translation>Stap voor st&amp;ap</translation>
        </message>
        <message>
            <source>Pause programs before every statement</source>
            <translation>Programma’s vóór elke opdracht pauzeren</translation>
        </message>
        <message>
            <source>Show or hide the variables, calls and pens of the program</source>
            <translation>De variabelen, aanroepen en pennen van het programma tonen of verbergen</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>T&amp;rapsgewijs</translation>
        </message>
        <message>
            <source>Arrange windows so they overlap</source>
            <translation>De vensters overlappend schikken</translation>
        </message>
        <message>
            <source>Arrange windows as non-overlapping tiles</source>
            <translation>De vensters naast elkaar schikken, zonder overlapping</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Pictogrammen schikken</translation>
        </message>
        <message>
            <source>Arrange minimised windows at the bottom</source>
            <translation>De geminimaliseerde vensters onderaan schikken</translation>
        </message>
        <message>
            <source>&amp;File/Edit ToolBar</source>
            <translation>Werkbalk &amp;Bestand/Bewerken</translation>
        </message>
        <message>
            <source>Show or hide the File/Edit toolbar</source>
            <translation>De werkbalk Bestand/Bewerken tonen of verbergen</translation>
        </message>
        <message>
            <source>&amp;Tools ToolBar</source>
            <translation>Werkbalk E&amp;xtra</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>De werkbalk Extra tonen of verbergen</translation>
        </message>
        <message>
            <source>&amp;Go/Debug ToolBar</source>
            <translation>Werkbalk &amp;Uitvoeren/Foutopsporing</translation>
        </message>
        <message>
            <source>Show or hide the Go/Debug toolbar</source>
            <translation>De werkbalk Uitvoeren/Foutopsporing tonen of verbergen</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>S&amp;tatusbalk</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>De statusbalk tonen of verbergen</translation>
        </message>
        <message>
            <source>&amp;Line Numbers</source>
            <translation>&amp;Regelnummers</translation>
        </message>
        <message>
            <source>Show or hide the line numbers of the edit windows</source>
            <translation>De regelnummers van de bewerkingsvensters tonen of verbergen</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Inhoud</translation>
        </message>
        <message>
            <source>Open the contents of the language reference</source>
            <translation>De inhoudsopgave van de taalnaslag openen</translation>
        </message>
        <message>
            <source>&amp;Help on the Word</source>
            <translation>&amp;Help bij het woord</translation>
        </message>
        <message>
            <source>Open the reference page of the keyword or function at the caret</source>
            <translation>De naslagpagina openen van het sleutelwoord of de functie bij de cursor</translation>
        </message>
        <message>
            <source>&amp;About SX...</source>
            <translation>&amp;Over SX...</translation>
        </message>
        <message>
            <source>Display program information and version</source>
            <translation>Programma-informatie en versie weergeven</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>&amp;Inzoomen</translation>
        </message>
        <message>
            <source>Show the program or the drawing larger</source>
            <translation>Het programma of de tekening groter tonen</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>&amp;Uitzoomen</translation>
        </message>
        <message>
            <source>Show the program or the drawing smaller</source>
            <translation>Het programma of de tekening kleiner tonen</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Ware grootte</translation>
        </message>
        <message>
            <source>Show the program or the drawing at its own size</source>
            <translation>Het programma of de tekening op ware grootte tonen</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>&amp;Systeem</translation>
        </message>
        <message>
            <source>Follow the language of the system</source>
            <translation>De taal van het systeem volgen</translation>
        </message>
        <message>
            <source>Inspector</source>
            <translation>Inspecteur</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Waarde</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Functie</translation>
        </message>
        <message>
            <source>Called at</source>
            <translation>Aangeroepen op</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Pen</translation>
        </message>
        <message>
            <source>x, y</source>
            <translation>x, y</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Richting</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Dikte</translation>
        </message>
        <message>
            <source>Up/Down</source>
            <translation>Op/Neer</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Lettertype</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Afbeelding</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variabelen</translation>
        </message>
        <message>
            <source>Calls</source>
            <translation>Aanroepen</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Pennen</translation>
        </message>
        <message>
            <source>No program has run yet</source>
            <translation>Er is nog geen programma uitgevoerd</translation>
        </message>
        <message>
            <source>Running…</source>
            <translation>Bezig…</translation>
        </message>
        <message>
            <source>Double-click to show the next %1</source>
            <translation>Dubbelklik om de volgende %1 te tonen</translation>
        </message>
        <message>
            <source>Full speed</source>
            <translation>Volle snelheid</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Snel</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Langzaam</translation>
        </message>
        <message>
            <source>Step by step</source>
            <translation>Stap voor stap</translation>
        </message>
        <message>
            <source>How fast programs run</source>
            <translation>Hoe snel programma’s lopen</translation>
        </message>
        <message>
            <source>Full speed, or slowed to show each statement as it runs</source>
            <translation>Volle snelheid, of vertraagd om elke opdracht te tonen terwijl die loopt</translation>
        </message>
        <message>
            <source>Exa&amp;mples</source>
            <translation>&amp;Voorbeelden</translation>
        </message>
        <message>
            <source>File/Edit</source>
            <translation>Bestand/Bewerken</translation>
        </message>
        <message>
            <source>Go/Debug</source>
            <translation>Uitvoeren/Foutopsporing</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Extra</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>Beel&amp;d</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>Be&amp;werken</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>&amp;Uitvoeren</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>E&amp;xtra</translation>
        </message>
        <message>
            <source>&amp;Debug</source>
            <translation>&amp;Foutopsporing</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Venster</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Stoppen</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Recent bestand</translation>
        </message>
        <message>
            <source>(none installed)</source>
            <translation>(geen geïnstalleerd)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Rg %1, Kol %2</translation>
        </message>
        <message>
            <source>&amp;Go (Rerun)</source>
            <translation>&amp;Uitvoeren (opnieuw)</translation>
        </message>
        <message>
            <source>Run the same program again
Run the same program again</source>
            <translation>Hetzelfde programma opnieuw uitvoeren
Hetzelfde programma opnieuw uitvoeren</translation>
        </message>
        <message>
            <source>&amp;Extended Print...</source>
            <translation>&amp;Uitgebreid afdrukken...</translation>
        </message>
        <message>
            <source>Print the RUN window at a chosen scale</source>
            <translation>Het uitvoervenster op een gekozen schaal afdrukken</translation>
        </message>
        <message>
            <source>Preview the extended print</source>
            <translation>Een voorbeeld van de uitgebreide afdruk tonen</translation>
        </message>
        <message>
            <source>Export &amp;Drawing...</source>
            <translation>&amp;Tekening exporteren...</translation>
        </message>
        <message>
            <source>Save the drawing as a PNG, SVG or PDF file</source>
            <translation>De tekening opslaan als PNG-, SVG- of PDF-bestand</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>&amp;Animatie exporteren...</translation>
        </message>
        <message>
            <source>Run the program again and save what the window shows as an animated GIF or WebP</source>
            <translation>Het programma opnieuw uitvoeren en wat het venster toont opslaan als geanimeerde GIF of WebP</translation>
        </message>
        <message>
            <source>&amp;Fit to Window</source>
            <translation>&amp;Passend in venster</translation>
        </message>
        <message>
            <source>Scale the drawing to the RUN window</source>
            <translation>De tekening schalen naar het uitvoervenster</translation>
        </message>
        <message>
            <source>&amp;Pause</source>
            <translation>&amp;Pauzeren</translation>
        </message>
        <message>
            <source>Pause the running program</source>
            <translation>Het lopende programma pauzeren</translation>
        </message>
        <message>
            <source>Single &amp;Step</source>
            <translation>Stap &amp;over</translation>
        </message>
        <message>
            <source>Run one statement; a function it calls runs through without stopping
Run one statement; a function it calls runs through without stopping</source>
            <translation>Eén opdracht uitvoeren; een functie die ze aanroept loopt zonder stoppen door
Eén opdracht uitvoeren; een functie die ze aanroept loopt zonder stoppen door</translation>
        </message>
        <message>
            <source>Step &amp;Into</source>
            <translation>Stap &amp;in</translation>
        </message>
        <message>
            <source>Run one statement, stopping at the start of a function it calls
Run one statement, stopping at the start of a function it calls</source>
            <translation>Eén opdracht uitvoeren en stoppen aan het begin van een functie die ze aanroept
Eén opdracht uitvoeren en stoppen aan het begin van een functie die ze aanroept</translation>
        </message>
        <message>
            <source>Step &amp;Out</source>
            <translation>Stap ui&amp;t</translation>
        </message>
        <message>
            <source>Run until the function the program is paused in returns, then stop
Run until the function the program is paused in returns, then stop</source>
            <translation>Uitvoeren tot de functie waarin het programma gepauzeerd is terugkeert, dan stoppen
Uitvoeren tot de functie waarin het programma gepauzeerd is terugkeert, dan stoppen</translation>
        </message>
        <message>
            <source>&amp;Continue</source>
            <translation>&amp;Doorgaan</translation>
        </message>
        <message>
            <source>Continue the paused program</source>
            <translation>Het gepauzeerde programma voortzetten</translation>
        </message>
        <message>
            <source>Stop the running program</source>
            <translation>Het lopende programma stoppen</translation>
        </message>
        <message>
            <source>Show &amp;What This Line Drew</source>
            <translation>&amp;Toon wat deze regel tekende</translation>
        </message>
        <message>
            <source>Outline in the RUN window what the caret's statement drew in the last run</source>
            <translation>In het uitvoervenster omlijnen wat de opdracht bij de cursor in de laatste uitvoering tekende</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>Tijd&amp;lijn van de tekening</translation>
        </message>
        <message>
            <source>Play the last run's drawing back step by step</source>
            <translation>De tekening van de laatste uitvoering stap voor stap afspelen</translation>
        </message>
        <message>
            <source>W&amp;hich Statement Drew This?</source>
            <translation>Welke &amp;opdracht tekende dit?</translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it (or Ctrl+click at any time)</source>
            <translation>Klik op de tekening om de opdracht te vinden die haar tekende (of op elk moment Ctrl+klik)</translation>
        </message>
        <message>
            <source>Welcome to Scribbix!</source>
            <translation>Welkom bij Scribbix!</translation>
        </message>
        <message>
            <source>Scribbix version %1</source>
            <translation>Scribbix versie %1</translation>
        </message>
        <message>
            <source>Write turtle-graphics programs and watch them draw.</source>
            <translation>Schrijf programma’s met schildpadtekeningen en kijk hoe ze tekenen.</translation>
        </message>
        <message>
            <source>Help: the Help menu, or F1 on a word of the program.</source>
            <translation>Help: het menu Help, of F1 op een woord van het programma.</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Naamloos</translation>
        </message>
        <message>
            <source>%1 (example)</source>
            <translation>%1 (voorbeeld)</translation>
        </message>
        <message>
            <source>Scribbix Files (*.SX)</source>
            <translation>Scribbix-bestanden (*.SX)</translation>
        </message>
        <message>
            <source>Failed to open document.</source>
            <translation>Het document kon niet worden geopend.</translation>
        </message>
        <message>
            <source>Failed to save document.</source>
            <translation>Het document kon niet worden opgeslagen.</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Wijzigingen in %1 opslaan?</translation>
        </message>
        <message>
            <source>Scribbix did not end normally last time. These programs had changes that were not saved (%1):

%2
Open them with their changes (Yes), or discard the changes (No)?</source>
            <translation>Scribbix is de vorige keer niet normaal afgesloten. Deze programma’s hadden wijzigingen die niet waren opgeslagen (%1):

%2
Openen met hun wijzigingen (Ja), of de wijzigingen weggooien (Nee)?</translation>
        </message>
        <message>
            <source>%1 (recovered)</source>
            <translation>%1 (hersteld)</translation>
        </message>
        <message>
            <source>Memory Limit</source>
            <translation>Geheugenlimiet</translation>
        </message>
        <message>
            <source>Megabytes that a program's strings, lists and associative arrays may take
(0: the default, %1 MB on this computer):</source>
            <translation>Megabytes die de strings, lijsten en associatieve arrays van een programma mogen innemen
(0: de standaard, %1 MB op deze computer):</translation>
        </message>
        <message>
            <source>&amp;Check Against Target...</source>
            <translation>&amp;Vergelijken met doel...</translation>
        </message>
        <message>
            <source>Sou&amp;nds &amp;&amp; Pictures...</source>
            <translation>Gel&amp;uiden &amp;&amp; afbeeldingen...</translation>
        </message>
        <message>
            <source>Remove &amp;Unused Pictures and Sounds...</source>
            <translation>Ongebruikte afbeeldingen en geluiden ver&amp;wijderen...</translation>
        </message>
        <message>
            <source>Ins&amp;pector</source>
            <translation>In&amp;specteur</translation>
        </message>
        <message>
            <source>T&amp;ile</source>
            <translation>&amp;Naast elkaar</translation>
        </message>
        <message>
            <source>Lang&amp;uage</source>
            <translation>T&amp;aal</translation>
        </message>
        <message>
            <source>Extended Print Previe&amp;w...</source>
            <translation>Voorbeeld van uit&amp;gebreid afdrukken...</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>&amp;Stoppen</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Regel %1: %2.</translation>
        </message>
        <message>
            <source>Evaluate</source>
            <translation>Evalueren</translation>
        </message>
        <message>
            <source>continuous
evaluation</source>
            <translation>doorlopend
evalueren</translation>
        </message>
        <message>
            <source>Scribbix Expression Evaluator</source>
            <translation>Scribbix-expressie-evaluator</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Invoegen</translation>
        </message>
        <message>
            <source>the source expression:</source>
            <translation>de expressie in de bron:</translation>
        </message>
        <message>
            <source>Scribbix's interpretation:</source>
            <translation>Hoe Scribbix haar leest:</translation>
        </message>
        <message>
            <source>computed value:</source>
            <translation>berekende waarde:</translation>
        </message>
        <message>
            <source>Match &amp;case</source>
            <translation>&amp;Hoofdlettergevoelig</translation>
        </message>
        <message>
            <source>Match &amp;whole word only</source>
            <translation>Alleen hele &amp;woorden</translation>
        </message>
        <message>
            <source>&amp;Find Next</source>
            <translation>&amp;Volgende zoeken</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Vervangen</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Zoeken</translation>
        </message>
        <message>
            <source>Fi&amp;nd what:</source>
            <translation>&amp;Zoeken naar:</translation>
        </message>
        <message>
            <source>Re&amp;place with:</source>
            <translation>Ve&amp;rvangen door:</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Richting</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Omh&amp;oog</translation>
        </message>
        <message>
            <source>&amp;Down</source>
            <translation>Om&amp;laag</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>V&amp;ervangen</translation>
        </message>
        <message>
            <source>Replace &amp;All</source>
            <translation>&amp;Alles vervangen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Picture Import</source>
            <translation>Afbeelding importeren</translation>
        </message>
        <message>
            <source>Import Sound</source>
            <translation>Geluid importeren</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Naam wijzigen</translation>
        </message>
        <message>
            <source>picture name</source>
            <translation>naam van de afbeelding</translation>
        </message>
        <message>
            <source>anchor x coord (pixels from the left edge)</source>
            <translation>anker x-coördinaat (pixels vanaf de linkerrand)</translation>
        </message>
        <message>
            <source>anchor y coord (pixels from the top edge)</source>
            <translation>anker y-coördinaat (pixels vanaf de bovenrand)</translation>
        </message>
        <message>
            <source>file</source>
            <translation>bestand</translation>
        </message>
        <message>
            <source>sound name</source>
            <translation>naam van het geluid</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORTEREN</translation>
        </message>
        <message>
            <source>select another sound</source>
            <translation>een ander geluid kiezen</translation>
        </message>
        <message>
            <source>PLAY the sound</source>
            <translation>Geluid AFSPELEN</translation>
        </message>
        <message>
            <source>Sound and Picture Wizard</source>
            <translation>Assistent voor geluiden en afbeeldingen</translation>
        </message>
        <message>
            <source>          INSERT
the statement at left</source>
            <translation>          INVOEGEN
de opdracht links</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Afbeeldingen</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Geluiden</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Pagina %1</translation>
        </message>
        <message>
            <source>Printed by Scribbix %1</source>
            <translation>Afgedrukt met Scribbix %1</translation>
        </message>
        <message>
            <source>You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.</source>
            <translation>De //RunMe-modus werkt niet met programma’s die niet zijn opgeslagen.  Sla het programma op en voer het opnieuw uit.</translation>
        </message>
        <message>
            <source>Could not read the target %1: %2. The program was not run.</source>
            <translation>Het doel %1 kon niet worden gelezen: %2. Het programma is niet uitgevoerd.</translation>
        </message>
        <message>
            <source>Could not save the document; //RunMe mode aborted</source>
            <translation>Het document kon niet worden opgeslagen; //RunMe-modus afgebroken</translation>
        </message>
        <message>
            <source>Characters that program text cannot hold were replaced by "?".</source>
            <translation>Tekens die programmatekst niet kan bevatten zijn vervangen door "?".</translation>
        </message>
        <message>
            <source>Line %1 has %2 characters: an Edit window holds lines of up to %3 characters.</source>
            <translation>Regel %1 heeft %2 tekens: een bewerkingsvenster bevat regels van hoogstens %3 tekens.</translation>
        </message>
        <message>
            <source>some pictures were not deleted</source>
            <translation>sommige afbeeldingen zijn niet verwijderd</translation>
        </message>
        <message>
            <source>Remove Unused Pictures and Sounds</source>
            <translation>Ongebruikte afbeeldingen en geluiden verwijderen</translation>
        </message>
        <message>
            <source>These names appear nowhere in the open programs. A name a program computes is not seen: clear the mark of any you want to keep.</source>
            <translation>Deze namen komen in geen enkel geopend programma voor. Een naam die een programma berekent, wordt niet gezien: haal het vinkje weg bij de namen die u wilt houden.</translation>
        </message>
        <message>
            <source>every picture and sound is named in a program</source>
            <translation>elke afbeelding en elk geluid wordt in een programma genoemd</translation>
        </message>
        <message>
            <source>The anchor is the point of the picture that is placed at the pen's position. It is counted in pixels from the picture's top-left corner.</source>
            <translation>Het anker is het punt van de afbeelding dat op de plaats van de pen komt. Het wordt geteld in pixels vanaf de linkerbovenhoek van de afbeelding.</translation>
        </message>
        <message>
            <source>Bitmap (*.BMP) files</source>
            <translation>Bitmapbestanden (*.BMP)</translation>
        </message>
        <message>
            <source>Bitmap (*.bmp) files</source>
            <translation>Bitmapbestanden (*.bmp)</translation>
        </message>
        <message>
            <source>Sound (*.WAV) files</source>
            <translation>Geluidsbestanden (*.WAV)</translation>
        </message>
        <message>
            <source>Sound (*.wav) files</source>
            <translation>Geluidsbestanden (*.wav)</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Voer een geheel getal in.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Voer een geheel getal in tussen %1 en %2.</translation>
        </message>
        <message>
            <source>Cannot find "%1".</source>
            <translation>"%1" niet gevonden.</translation>
        </message>
        <message>
            <source>Passed the end of the program; searched on from the start.</source>
            <translation>Einde van het programma bereikt; verder gezocht vanaf het begin.</translation>
        </message>
        <message>
            <source>Passed the start of the program; searched on from the end.</source>
            <translation>Begin van het programma bereikt; verder gezocht vanaf het einde.</translation>
        </message>
        <message>
            <source>Replaced 1 occurrence.</source>
            <translation>1 keer vervangen.</translation>
        </message>
        <message>
            <source>Replaced %1 occurrences.</source>
            <translation>%1 keer vervangen.</translation>
        </message>
        <message>
            <source>An error was found while running a Scribbix program:</source>
            <translation>Er is een fout gevonden tijdens het uitvoeren van een Scribbix-programma:</translation>
        </message>
        <message>
            <source>go to the source code where the error occured</source>
            <translation>naar de plek in het programma gaan waar de fout optrad</translation>
        </message>
        <message>
            <source>Highlight the
       HALT</source>
            <translation>HALT
   markeren</translation>
        </message>
        <message>
            <source>program execution stopped</source>
            <translation>uitvoering van het programma gestopt</translation>
        </message>
        <message>
            <source>highlight the last statement</source>
            <translation>de laatste opdracht markeren</translation>
        </message>
        <message>
            <source>Run-Time Error</source>
            <translation>Fout tijdens uitvoering</translation>
        </message>
        <message>
            <source>Halt</source>
            <translation>Halt</translation>
        </message>
        <message>
            <source>Program Stopped</source>
            <translation>Programma gestopt</translation>
        </message>
        <message>
            <source>Compile Error</source>
            <translation>Compilatiefout</translation>
        </message>
        <message>
            <source>line %1 of %2</source>
            <translation>regel %1 van %2</translation>
        </message>
        <message>
            <source>line %1</source>
            <translation>regel %1</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle bestanden (*)</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Animatie exporteren</translation>
        </message>
        <message>
            <source>GIF animation (*.gif);;WebP animation (*.webp)</source>
            <translation>GIF-animatie (*.gif);;WebP-animatie (*.webp)</translation>
        </message>
        <message>
            <source>An animation can be saved as .gif or .webp: the file name's extension chooses the format.</source>
            <translation>Een animatie kan worden opgeslagen als .gif of .webp: de extensie van de bestandsnaam bepaalt het formaat.</translation>
        </message>
        <message>
            <source>The program reads %1, so its run cannot be exported: nobody is there to answer it.</source>
            <translation>Het programma leest %1, dus de uitvoering kan niet worden geëxporteerd: er is niemand om te antwoorden.</translation>
        </message>
        <message>
            <source>The animation could not be written to %1.</source>
            <translation>De animatie kon niet naar %1 worden geschreven.</translation>
        </message>
        <message>
            <source>Animated WebP</source>
            <translation>Geanimeerde WebP</translation>
        </message>
        <message>
            <source>Frames per &amp;second:</source>
            <translation>Beelden per &amp;seconde:</translation>
        </message>
        <message>
            <source>Full: pictures move, the drawing appears at once</source>
            <translation>Vol: afbeeldingen bewegen, de tekening verschijnt in één keer</translation>
        </message>
        <message>
            <source>Drawing speed, as the Drawing Timeline plays</source>
            <translation>Tekensnelheid, zoals de tijdlijn van de tekening afspeelt</translation>
        </message>
        <message>
            <source>Drawing s&amp;peed:</source>
            <translation>Teken&amp;snelheid:</translation>
        </message>
        <message>
            <source>The window's</source>
            <translation>Die van het venster</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>Half</translation>
        </message>
        <message>
            <source>Twice</source>
            <translation>Dubbel</translation>
        </message>
        <message>
            <source>%1, %2 x %3</source>
            <translation>%1, %2 x %3</translation>
        </message>
        <message>
            <source>Si&amp;ze:</source>
            <translation>&amp;Grootte:</translation>
        </message>
        <message>
            <source>&amp;Loop (else play once)</source>
            <translation>&amp;Herhalen (anders één keer afspelen)</translation>
        </message>
        <message>
            <source>Length at &amp;most:</source>
            <translation>&amp;Hoogstens zo lang:</translation>
        </message>
        <message>
            <source>Exporting %1...</source>
            <translation>%1 wordt geëxporteerd...</translation>
        </message>
        <message>
            <source>Exported %1 frames, %2 s, to %3</source>
            <translation>%1 beelden, %2 s, geëxporteerd naar %3</translation>
        </message>
        <message>
            <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
            <translation>PNG-afbeelding (*.png);;SVG-tekening (*.svg);;PDF-document (*.pdf)</translation>
        </message>
        <message>
            <source>A drawing can be saved as .png, .svg or .pdf: the file name's extension chooses the format.</source>
            <translation>Een tekening kan worden opgeslagen als .png, .svg of .pdf: de extensie van de bestandsnaam bepaalt het formaat.</translation>
        </message>
        <message>
            <source>This drawing was made with animation or input (the mouse, keys, a form or the pen tracer), so running the program again would not draw it the same way. It can only be saved as a PNG at the window's size.</source>
            <translation>Deze tekening is gemaakt met animatie of invoer (de muis, toetsen, een formulier of pennen volgen), dus opnieuw uitvoeren zou haar niet hetzelfde tekenen. Ze kan alleen als PNG op de grootte van het venster worden opgeslagen.</translation>
        </message>
        <message>
            <source>The drawing could not be written to %1.</source>
            <translation>De tekening kon niet naar %1 worden geschreven.</translation>
        </message>
        <message>
            <source>Export Drawing</source>
            <translation>Tekening exporteren</translation>
        </message>
        <message>
            <source>The window's size, %1 x %2</source>
            <translation>De grootte van het venster, %1 x %2</translation>
        </message>
        <message>
            <source>Twice the size, %1 x %2 (runs the program again)</source>
            <translation>Twee keer zo groot, %1 x %2 (voert het programma opnieuw uit)</translation>
        </message>
        <message>
            <source>A larger or smaller canvas (runs the program again):</source>
            <translation>Een groter of kleiner canvas (voert het programma opnieuw uit):</translation>
        </message>
        <message>
            <source>Run Window Print</source>
            <translation>Uitvoervenster afdrukken</translation>
        </message>
        <message>
            <source>Run the SX Program again, this time with width()=%1 and height()=%2, print the results.</source>
            <translation>Het SX-programma opnieuw uitvoeren, nu met width()=%1 en height()=%2, en het resultaat afdrukken.</translation>
        </message>
        <message>
            <source> 0.5x reduction</source>
            <translation> 0,5x verkleind</translation>
        </message>
        <message>
            <source>1x (print to scale)</source>
            <translation>1x (op schaal afdrukken)</translation>
        </message>
        <message>
            <source>2x magnification</source>
            <translation>2x vergroot</translation>
        </message>
        <message>
            <source>maximum fit in page</source>
            <translation>zo groot als op de pagina past</translation>
        </message>
        <message>
            <source>Print Screen</source>
            <translation>Scherm afdrukken</translation>
        </message>
        <message>
            <source>Re-run and Print</source>
            <translation>Opnieuw uitvoeren en afdrukken</translation>
        </message>
        <message>
            <source>write a program, run it, watch it draw</source>
            <translation>schrijf een programma, voer het uit, kijk hoe het tekent</translation>
        </message>
        <message>
            <source>1 picture</source>
            <translation>1 afbeelding</translation>
        </message>
        <message>
            <source>%1 pictures</source>
            <translation>%1 afbeeldingen</translation>
        </message>
        <message>
            <source>1 sound</source>
            <translation>1 geluid</translation>
        </message>
        <message>
            <source>%1 sounds</source>
            <translation>%1 geluiden</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>opgeslagen</translation>
        </message>
        <message>
            <source>saved with %1</source>
            <translation>opgeslagen met %1</translation>
        </message>
        <message>
            <source> and </source>
            <translation> en </translation>
        </message>
        <message>
            <source>speed, pixels/second</source>
            <translation>snelheid, pixels/seconde</translation>
        </message>
        <message>
            <source>trail mode</source>
            <translation>spoormodus</translation>
        </message>
        <message>
            <source>above/under</source>
            <translation>boven/onder</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>eindpunt</translation>
        </message>
        <message>
            <source>Show the desktop's colours, kept readable</source>
            <translation>De kleuren van het bureaublad tonen, leesbaar gehouden</translation>
        </message>
        <message>
            <source>&amp;Light</source>
            <translation>&amp;Licht</translation>
        </message>
        <message>
            <source>Show dark text on light grounds</source>
            <translation>Donkere tekst op een lichte achtergrond tonen</translation>
        </message>
        <message>
            <source>&amp;Dark</source>
            <translation>&amp;Donker</translation>
        </message>
        <message>
            <source>Show light text on dark grounds</source>
            <translation>Lichte tekst op een donkere achtergrond tonen</translation>
        </message>
        <message>
            <source>&amp;High Contrast</source>
            <translation>&amp;Hoog contrast</translation>
        </message>
        <message>
            <source>Show white and bright colours on black</source>
            <translation>Wit en felle kleuren op zwart tonen</translation>
        </message>
        <message>
            <source>Interface Si&amp;ze...</source>
            <translation>&amp;Grootte van de interface...</translation>
        </message>
        <message>
            <source>Make menus, toolbars, docks, dialogs and help larger, for a projector</source>
            <translation>Menu’s, werkbalken, panelen, dialoogvensters en help groter maken, voor een projector</translation>
        </message>
        <message>
            <source>Th&amp;eme</source>
            <translation>&amp;Kleurenschema</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Tekening &amp;beschrijven...</translation>
        </message>
        <message>
            <source>Say in words what the last run drew</source>
            <translation>In woorden zeggen wat de laatste uitvoering tekende</translation>
        </message>
    </context>
    <context>
        <name>SX_DescribeDialog</name>
        <message>
            <source>Describe Drawing</source>
            <translation>Tekening beschrijven</translation>
        </message>
        <message>
            <source>What the drawing holds</source>
            <translation>Wat de tekening bevat</translation>
        </message>
    </context>
    <context>
        <name>SX_EditView</name>
        <message>
            <source>Program source</source>
            <translation>Programmatekst</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Regel %1, kolom %2</translation>
        </message>
    </context>
    <context>
        <name>SX_ExportSizeDialog</name>
        <message>
            <source>Width</source>
            <translation>Dikte</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hoogte</translation>
        </message>
    </context>
    <context>
        <name>SX_HelpWindow</name>
        <message>
            <source>Filter topics</source>
            <translation>Onderwerpen filteren</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigatie</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Terug</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vooruit</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhoud</translation>
        </message>
        <message>
            <source>Topics</source>
            <translation>Onderwerpen</translation>
        </message>
        <message>
            <source>Help topic</source>
            <translation>Helponderwerp</translation>
        </message>
    </context>
    <context>
        <name>SX_InkTimeline</name>
        <message>
            <source>Back to the start</source>
            <translation>Terug naar het begin</translation>
        </message>
        <message>
            <source>One primitive back</source>
            <translation>Eén element terug</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>One primitive forward</source>
            <translation>Eén element vooruit</translation>
        </message>
        <message>
            <source>To the end</source>
            <translation>Naar het einde</translation>
        </message>
        <message>
            <source>Primitives a second</source>
            <translation>Elementen per seconde</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 van %2</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pauze</translation>
        </message>
        <message>
            <source>Drawing Timeline</source>
            <translation>Tijdlijn van de tekening</translation>
        </message>
        <message>
            <source>Drawing step</source>
            <translation>Tekenstap</translation>
        </message>
        <message>
            <source>Playback speed</source>
            <translation>Afspeelsnelheid</translation>
        </message>
    </context>
    <context>
        <name>SX_Inspector</name>
        <message>
            <source>Inspector</source>
            <translation>Inspecteur</translation>
        </message>
        <message>
            <source>The variables, calls and pens of the paused program</source>
            <translation>De variabelen, aanroepen en pennen van het gepauzeerde programma</translation>
        </message>
        <message>
            <source>Program state</source>
            <translation>Toestand van het programma</translation>
        </message>
        <message>
            <source>Inspector pages</source>
            <translation>Pagina’s van de inspecteur</translation>
        </message>
    </context>
    <context>
        <name>SX_LineNumberArea</name>
        <message>
            <source>Line numbers</source>
            <translation>Regelnummers</translation>
        </message>
    </context>
    <context>
        <name>SX_MainFrame</name>
        <message>
            <source>Program windows</source>
            <translation>Programmavensters</translation>
        </message>
        <message>
            <source>Status bar</source>
            <translation>Statusbalk</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Caret position</source>
            <translation>Positie van de cursor</translation>
        </message>
        <message>
            <source>%1 toolbar</source>
            <translation>Werkbalk %1</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Snelheid</translation>
        </message>
        <message>
            <source>%1 on</source>
            <translation>%1 aan</translation>
        </message>
        <message>
            <source>%1 off</source>
            <translation>%1 uit</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Regel %1, kolom %2</translation>
        </message>
    </context>
    <context>
        <name>SX_MediaWizard</name>
        <message>
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>Play the selected sound</source>
            <translation>Het gekozen geluid afspelen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Afbeeldingen</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Geluiden</translation>
        </message>
        <message>
            <source>Statement to insert</source>
            <translation>Opdracht om in te voegen</translation>
        </message>
    </context>
    <context>
        <name>SX_RunInk</name>
        <message>
            <source>Nothing was drawn there</source>
            <translation>Daar is niets getekend</translation>
        </message>
        <message>
            <source>This line drew nothing in the last run</source>
            <translation>Deze regel tekende niets in de laatste uitvoering</translation>
        </message>
        <message numerus="yes">
            <source>This line drew %n primitive(s)</source>
            <translation>
                <numerusform>Deze regel tekende %n element</numerusform>
                <numerusform>Deze regel tekende %n elementen</numerusform>
            </translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it</source>
            <translation>Klik op de tekening om de opdracht te vinden die haar tekende</translation>
        </message>
        <message>
            <source>The first %1 steps are no longer kept, only the picture they left</source>
            <translation>De eerste %1 stappen worden niet meer bewaard, alleen het beeld dat ze achterlieten</translation>
        </message>
        <message>
            <source>One of the first %1 steps drew this; they are no longer kept</source>
            <translation>Een van de eerste %1 stappen tekende dit; ze worden niet meer bewaard</translation>
        </message>
    </context>
    <context>
        <name>SX_RunView</name>
        <message>
            <source>&amp;Which Statement Drew This?</source>
            <translation>Welke &amp;opdracht tekende dit?</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>Tijd&amp;lijn van de tekening</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>&amp;Animatie exporteren...</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Tekening</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Tekening &amp;beschrijven...</translation>
        </message>
    </context>
    <context>
        <name>SX_SoundImportDlg</name>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
</TS>
