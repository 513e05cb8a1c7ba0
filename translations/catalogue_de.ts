<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Misc</name>
    <message>
        <source>Find:</source>
        <comment>1</comment>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>(&lt;I___________ multiple-frame pictures ___________</source>
        <comment>2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(&lt;I____________ single-frame pictures ____________</source>
        <comment>3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s[%ld sequences,  %ld frames]</source>
        <comment>4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pictures</source>
        <comment>5</comment>
        <translation>keine Bilder</translation>
    </message>
    <message>
        <source>%d elements list</source>
        <comment>6</comment>
        <translation>Liste mit %d Elementen</translation>
    </message>
    <message>
        <source>%d elements associative array</source>
        <comment>7</comment>
        <translation>assoziatives Array mit %d Elementen</translation>
    </message>
    <message>
        <source>mem avail: %ldk of %ldk</source>
        <comment>8</comment>
        <translation>Speicher frei: %ldk von %ldk</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Printing</source>
        <comment>9</comment>
        <translation>&lt;%s&gt; Ausgabefenster - Druckt</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - R u n n i n g</source>
        <comment>10</comment>
        <translation>&lt;%s&gt; Ausgabefenster - L ä u f t</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Stopped</source>
        <comment>11</comment>
        <translation>&lt;%s&gt; Ausgabefenster - Gestoppt</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>12</comment>
        <translation>&lt;%s&gt; Ausgabefenster - Fertig</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>13</comment>
        <translation>&lt;%s&gt; Ausgabefenster - Fertig</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Resizing %d%%</source>
        <comment>14</comment>
        <translation>&lt;%s&gt; Ausgabefenster - Größe %d%%</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Select a bitmap (*.BMP) file</source>
        <comment>1</comment>
        <translation>Eine Bitmap-Datei (*.BMP) wählen</translation>
    </message>
    <message>
        <source>Could not read the selected bitmap file.  Try another.</source>
        <comment>2</comment>
        <translation>Die gewählte Bitmap-Datei konnte nicht gelesen werden.  Versuchen Sie eine andere.</translation>
    </message>
    <message>
        <source>The picture's name cannot be null.</source>
        <comment>3</comment>
        <translation>Der Name des Bildes darf nicht leer sein.</translation>
    </message>
    <message>
        <source>This Scribbix file is either damaged, or was saved with a newer version of Scribbix which is not fully compatible with the version of Scribbix which you are using.

Scribbix will try to salvage information and open the file, but note that some information may be lost, and some features of this file might not work.</source>
        <comment>4</comment>
        <translation>Diese Scribbix-Datei ist entweder beschädigt oder wurde mit einer neueren Scribbix-Version gespeichert, die mit Ihrer Version nicht ganz verträglich ist.

Scribbix versucht, die Daten zu retten und die Datei zu öffnen; dabei können aber Daten verloren gehen, und manches in dieser Datei funktioniert vielleicht nicht.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, .WAV and *.BMP files -- it cannot open the requested file or folder.</source>
        <comment>5</comment>
        <translation>Scribbix kann nur *.SX-, *.WAV- und *.BMP-Dateien verarbeiten -- die gewünschte Datei oder der Ordner kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, *.WAV and *.BMP files -- it cannot open *.%s files.</source>
        <comment>6</comment>
        <translation>Scribbix kann nur *.SX-, *.WAV- und *.BMP-Dateien verarbeiten -- *.%s-Dateien kann es nicht öffnen.</translation>
    </message>
    <message>
        <source>The program is already running -- if you want to re-run it now, either wait for it to finish, or abort it.</source>
        <comment>7</comment>
        <translation>Das Programm läuft bereits -- wenn Sie es jetzt neu starten wollen, warten Sie, bis es fertig ist, oder brechen Sie es ab.</translation>
    </message>
    <message>
        <source>%s (directory=%s)</source>
        <comment>8</comment>
        <translation>%s (Ordner=%s)</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains syntax errors, and therefore cannot be used.  Open the file and click GO to find the errors.</source>
        <comment>9</comment>
        <translation>Die Startdatei "_SX_startup.SX" enthält Syntaxfehler und kann deshalb nicht verwendet werden.  Öffnen Sie die Datei und klicken Sie auf GO, um die Fehler zu finden.</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains executable code.  A startup file must not contain executable code -- it can contain only function definitions.  Open the file and click GO to find the errors.</source>
        <comment>10</comment>
        <translation>Die Startdatei "_SX_startup.SX" enthält ausführbaren Code.  Eine Startdatei darf keinen ausführbaren Code enthalten -- nur Funktionsdefinitionen.  Öffnen Sie die Datei und klicken Sie auf GO, um die Fehler zu finden.</translation>
    </message>
    <message>
        <source>Select a sound (*.WAV) file</source>
        <comment>11</comment>
        <translation>Eine Ton-Datei (*.WAV) wählen</translation>
    </message>
    <message>
        <source>bitmap width = %ld</source>
        <comment>12</comment>
        <translation>Breite der Bitmap = %ld</translation>
    </message>
    <message>
        <source>bitmap height = %ld</source>
        <comment>13</comment>
        <translation>Höhe der Bitmap = %ld</translation>
    </message>
    <message>
        <source>%ld bytes</source>
        <comment>14</comment>
        <translation>%ld Bytes</translation>
    </message>
    <message>
        <source>(nothing to delete)</source>
        <comment>15</comment>
        <translation>(nichts zu löschen)</translation>
    </message>
    <message>
        <source>delete the sound</source>
        <comment>16</comment>
        <translation>den Ton löschen</translation>
    </message>
    <message>
        <source>delete the %d selected sounds</source>
        <comment>17</comment>
        <translation>die %d gewählten Töne löschen</translation>
    </message>
    <message>
        <source>delete the picture</source>
        <comment>18</comment>
        <translation>das Bild löschen</translation>
    </message>
    <message>
        <source>delete the %d selected pictures</source>
        <comment>19</comment>
        <translation>die %d gewählten Bilder löschen</translation>
    </message>
    <message>
        <source>You are about to delete a sound.  The deletion cannot be un-done.  Delete?</source>
        <comment>20</comment>
        <translation>Sie sind dabei, einen Ton zu löschen.  Das Löschen kann nicht rückgängig gemacht werden.  Löschen?</translation>
    </message>
    <message>
        <source>You are about to delete %d sounds.  The deletion cannot be un-done.  Delete?</source>
        <comment>21</comment>
        <translation>Sie sind dabei, %d Töne zu löschen.  Das Löschen kann nicht rückgängig gemacht werden.  Löschen?</translation>
    </message>
    <message>
        <source>You are about to delete a picture.  The deletion cannot be un-done.  Delete?</source>
        <comment>22</comment>
        <translation>Sie sind dabei, ein Bild zu löschen.  Das Löschen kann nicht rückgängig gemacht werden.  Löschen?</translation>
    </message>
    <message>
        <source>You are about to delete %d pictures.  The deletion cannot be un-done.  Delete?</source>
        <comment>23</comment>
        <translation>Sie sind dabei, %d Bilder zu löschen.  Das Löschen kann nicht rückgängig gemacht werden.  Löschen?</translation>
    </message>
    <message>
        <source>The file is read-only and therefore cannot be modified.  To edit the file, close this window, modify the file's read-only property, and re-open it.</source>
        <comment>24</comment>
        <translation>Die Datei ist schreibgeschützt und kann deshalb nicht geändert werden.  Um sie zu bearbeiten, schließen Sie dieses Fenster, heben Sie den Schreibschutz der Datei auf und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>You cannot open a file while a Scribbix program is running;  either wait for the program to finish, or stop it and then open the file again.</source>
        <comment>25</comment>
        <translation>Während ein Scribbix-Programm läuft, können Sie keine Datei öffnen;  warten Sie, bis das Programm fertig ist, oder stoppen Sie es und öffnen Sie die Datei dann noch einmal.</translation>
    </message>
    <message>
        <source>Execution paused while executing a statement in file "%s".  The file is not currently opened in an Edit window, and Scribbix cannot open a new file while in pause mode.  If you want to debug statements in this file, stop the running program, open the file and re-run.</source>
        <comment>26</comment>
        <translation>Die Ausführung wurde bei einer Anweisung in der Datei "%s" angehalten.  Die Datei ist gerade in keinem Bearbeitungsfenster geöffnet, und im Pausenmodus kann Scribbix keine neue Datei öffnen.  Wenn Sie Anweisungen in dieser Datei untersuchen wollen, stoppen Sie das laufende Programm, öffnen Sie die Datei und führen Sie es erneut aus.</translation>
    </message>
    <message>
        <source>You cannot exit Scribbix while a Scribbix program is running.  If you want to exit, stop the program (using the STOP button), and then exit.</source>
        <comment>27</comment>
        <translation>Sie können Scribbix nicht beenden, während ein Scribbix-Programm läuft.  Wenn Sie beenden wollen, stoppen Sie das Programm (mit der STOP-Schaltfläche) und beenden Sie dann.</translation>
    </message>
    <message>
        <source>Scribbix can handle *.WAV and *.BMP files only after it has been opened.  You cannot drag these files into the Scribbix icon.</source>
        <comment>28</comment>
        <translation>Scribbix kann *.WAV- und *.BMP-Dateien erst verarbeiten, wenn es geöffnet ist.  Sie können diese Dateien nicht auf das Scribbix-Symbol ziehen.</translation>
    </message>
    <message>
        <source>You cannot drag files into an Edit window.  If you want to open a .SX file, or if you want to import bitmap and sound files, you can drag the files anywhere in the Scribbix window other than into an Edit window.</source>
        <comment>29</comment>
        <translation>Sie können keine Dateien in ein Bearbeitungsfenster ziehen.  Wenn Sie eine .SX-Datei öffnen oder Bitmap- und Ton-Dateien importieren wollen, ziehen Sie die Dateien irgendwohin ins Scribbix-Fenster, nur nicht in ein Bearbeitungsfenster.</translation>
    </message>
    <message>
        <source>This Scribbix file is damaged.

Scribbix will try to salvage information and open the file, but note that some information was lost.</source>
        <comment>30</comment>
        <translation>Diese Scribbix-Datei ist beschädigt.

Scribbix versucht, die Daten zu retten und die Datei zu öffnen; dabei sind aber Daten verloren gegangen.</translation>
    </message>
    <message>
        <source>(nothing to export)</source>
        <comment>31</comment>
        <translation>(nichts zu exportieren)</translation>
    </message>
    <message>
        <source>export the sound</source>
        <comment>32</comment>
        <translation>den Ton exportieren</translation>
    </message>
    <message>
        <source>(can export only one sound at a time)</source>
        <comment>33</comment>
        <translation>(nur ein Ton auf einmal kann exportiert werden)</translation>
    </message>
    <message>
        <source>export the picture</source>
        <comment>34</comment>
        <translation>das Bild exportieren</translation>
    </message>
    <message>
        <source>(can export only one picture at a time)</source>
        <comment>35</comment>
        <translation>(nur ein Bild auf einmal kann exportiert werden)</translation>
    </message>
    <message>
        <source>write error -- could not write the file</source>
        <comment>36</comment>
        <translation>Schreibfehler -- die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>This is a multi-frame picture, and it will be saved in %d files, one per frame, each of the form "%s(p1,p2,p3).bmp".  Is that OK?</source>
        <comment>37</comment>
        <translation>Dies ist ein Bild mit mehreren Einzelbildern; es wird in %d Dateien gespeichert, eine pro Einzelbild, jede in der Form "%s(p1,p2,p3).bmp".  Ist das in Ordnung?</translation>
    </message>
    <message>
        <source>(nothing to rename)</source>
        <comment>38</comment>
        <translation>(nichts umzubenennen)</translation>
    </message>
    <message>
        <source>rename the sound</source>
        <comment>39</comment>
        <translation>den Ton umbenennen</translation>
    </message>
    <message>
        <source>(can rename only one sound at a time)</source>
        <comment>40</comment>
        <translation>(nur ein Ton auf einmal kann umbenannt werden)</translation>
    </message>
    <message>
        <source>rename the picture</source>
        <comment>41</comment>
        <translation>das Bild umbenennen</translation>
    </message>
    <message>
        <source>(can rename only one picture at a time)</source>
        <comment>42</comment>
        <translation>(nur ein Bild auf einmal kann umbenannt werden)</translation>
    </message>
    <message>
        <source>rename picture "%s" to</source>
        <comment>43</comment>
        <translation>Bild "%s" umbenennen in</translation>
    </message>
    <message>
        <source>rename sound "%s" to</source>
        <comment>44</comment>
        <translation>Ton "%s" umbenennen in</translation>
    </message>
    <message>
        <source>error -- could not rename</source>
        <comment>45</comment>
        <translation>Fehler -- Umbenennen nicht möglich</translation>
    </message>
    <message>
        <source>The on-line help system is not properly installed.  Please re-install it.</source>
        <comment>46</comment>
        <translation>Die Online-Hilfe ist nicht richtig installiert.  Bitte installieren Sie sie neu.</translation>
    </message>
    <message>
        <source>Scribbix Statements: Basic Drawing</source>
        <comment>47</comment>
        <translation>Scribbix-Anweisungen: Grundlegendes Zeichnen</translation>
    </message>
    <message>
        <source>Scribbix Statements: Advanced Drawing</source>
        <comment>48</comment>
        <translation>Scribbix-Anweisungen: Fortgeschrittenes Zeichnen</translation>
    </message>
    <message>
        <source>Scribbix Statements: Program Control</source>
        <comment>49</comment>
        <translation>Scribbix-Anweisungen: Programmablauf</translation>
    </message>
    <message>
        <source>Scribbix Statements: Miscellaneous</source>
        <comment>50</comment>
        <translation>Scribbix-Anweisungen: Verschiedenes</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Input and Output</source>
        <comment>51</comment>
        <translation>Eingebaute Scribbix-Funktionen: Ein- und Ausgabe</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Math</source>
        <comment>52</comment>
        <translation>Eingebaute Scribbix-Funktionen: Mathematik</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Strings</source>
        <comment>53</comment>
        <translation>Eingebaute Scribbix-Funktionen: Zeichenketten</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: State</source>
        <comment>54</comment>
        <translation>Eingebaute Scribbix-Funktionen: Zustand</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Variables</source>
        <comment>55</comment>
        <translation>Eingebaute Scribbix-Funktionen: Variablen</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Lists</source>
        <comment>56</comment>
        <translation>Eingebaute Scribbix-Funktionen: Listen</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Miscellaneous</source>
        <comment>57</comment>
        <translation>Eingebaute Scribbix-Funktionen: Verschiedenes</translation>
    </message>
    <message>
        <source>This file is damaged.

You can try to use it, but it might not run properly.

Get another copy of this file.</source>
        <comment>63</comment>
        <translation>Diese Datei ist beschädigt.

Sie können versuchen, sie zu verwenden, aber sie läuft vielleicht nicht richtig.

Besorgen Sie sich eine andere Kopie dieser Datei.</translation>
    </message>
    <message>
        <source>Warning

This file was saved with Scribbix version %ld.%ld.%ld,
which is newer than the version of Scribbix
which you are using.

This file might use features which are not
supported by your version of Scribbix.

Perhaps it's time to upgrade your version?</source>
        <comment>64</comment>
        <translation>Warnung

Diese Datei wurde mit Scribbix Version %ld.%ld.%ld gespeichert,
die neuer ist als die Scribbix-Version,
die Sie verwenden.

Diese Datei nutzt vielleicht Funktionen, die
Ihre Scribbix-Version nicht kennt.

Vielleicht ist es Zeit für eine neuere Version?</translation>
    </message>
    <message>
        <source>You cannot edit a program while another program is running.

Either wait for the program to stop, or stop it and then edit.</source>
        <comment>65</comment>
        <translation>Sie können kein Programm bearbeiten, während ein anderes Programm läuft.

Warten Sie, bis das Programm endet, oder stoppen Sie es und bearbeiten Sie dann.</translation>
    </message>
    <message>
        <source>Did you know?

Scribbix runs best when the display is set to display MORE than 256 colors.

We recommend setting it to 65536 colors (16-bits):
   * Select Start-&gt;Settings-&gt;Control Panel
   * Double-click Display
   * Select the Settings tab
   * Change the number of colors.</source>
        <comment>66</comment>
        <translation>Schon gewusst?

Scribbix läuft am besten, wenn die Anzeige MEHR als 256 Farben darstellt.

Wir empfehlen 65536 Farben (16 Bit):
   * Start-&gt;Einstellungen-&gt;Systemsteuerung wählen
   * Anzeige doppelklicken
   * Die Registerkarte Einstellungen wählen
   * Die Anzahl der Farben ändern.</translation>
    </message>
    <message>
        <source>Scribbix is not properly installed.  Please re-install it.</source>
        <comment>67</comment>
        <translation>Scribbix ist nicht richtig installiert.  Bitte installieren Sie es neu.</translation>
    </message>
    <message>
        <source>Pen... Functions</source>
        <comment>68</comment>
        <translation>Pen...-Funktionen</translation>
    </message>
</context>
<context>
    <name>Compile Errors</name>
    <message>
        <source>a LOCAL statement must specify at least one local variable</source>
        <comment>2</comment>
        <translation>eine LOCAL-Anweisung muss mindestens eine lokale Variable angeben</translation>
    </message>
    <message>
        <source>The Library file does not exist.</source>
        <comment>3</comment>
        <translation>Die Bibliotheksdatei existiert nicht.</translation>
    </message>
    <message>
        <source>The Library command has a bad or missing library name.</source>
        <comment>4</comment>
        <translation>Der Library-Befehl hat einen falschen oder fehlenden Bibliotheksnamen.</translation>
    </message>
    <message>
        <source>The library has errors.  Open the file and Run it to see what's wrong.</source>
        <comment>5</comment>
        <translation>Die Bibliothek enthält Fehler.  Öffnen Sie die Datei und führen Sie sie aus, um zu sehen, was falsch ist.</translation>
    </message>
    <message>
        <source>The library has non-function stuff.  A library file can have only function definitions and Library statements.</source>
        <comment>6</comment>
        <translation>Die Bibliothek enthält mehr als Funktionen.  Eine Bibliotheksdatei darf nur Funktionsdefinitionen und Library-Anweisungen enthalten.</translation>
    </message>
    <message>
        <source>Illegal Function declaration...</source>
        <comment>8</comment>
        <translation>Ungültige Function-Deklaration...</translation>
    </message>
    <message>
        <source>Illegal Function declaration -- the argument list is missing.  For example, the following are legal Function declarations:

   Function myFunc(size)

   Function anotherFunc()</source>
        <comment>9</comment>
        <translation>Ungültige Function-Deklaration -- die Argumentliste fehlt.  Gültige Function-Deklarationen sind zum Beispiel:

   Function myFunc(size)

   Function anotherFunc()</translation>
    </message>
    <message>
        <source>A compound statement must have at least one following statement which is indented to the right relative to it. 

BAD:                      GOOD:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</source>
        <comment>10</comment>
        <translation>Auf eine zusammengesetzte Anweisung muss mindestens eine Anweisung folgen, die weiter nach rechts eingerückt ist. 

FALSCH:                   RICHTIG:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</translation>
    </message>
    <message>
        <source>Illegal argument in the Function declaration.  All arguments must be names of variables (e.g. "X"), or indirect names (e.g. "*X") -- they must not have operators (e.g. "X+1") and must not be constants (e.g. "12")...</source>
        <comment>11</comment>
        <translation>Ungültiges Argument in der Function-Deklaration.  Alle Argumente müssen Variablennamen (z. B. "X") oder indirekte Namen (z. B. "*X") sein -- sie dürfen keine Operatoren enthalten (z. B. "X+1") und keine Konstanten sein (z. B. "12")...</translation>
    </message>
    <message>
        <source>A Library command cannot be a part of a function...</source>
        <comment>12</comment>
        <translation>Ein Library-Befehl darf nicht Teil einer Funktion sein...</translation>
    </message>
    <message>
        <source>A new Function cannot start inside another Function...</source>
        <comment>13</comment>
        <translation>Eine neue Function darf nicht innerhalb einer anderen Function beginnen...</translation>
    </message>
    <message>
        <source>Illegal argument to the LOCAL statement.  The only acceptable arguments are simple variables (e.g. X), or assignments to simple variables (e.g. X=1).</source>
        <comment>14</comment>
        <translation>Ungültiges Argument der LOCAL-Anweisung.  Erlaubt sind nur einfache Variablen (z. B. X) oder Zuweisungen an einfache Variablen (z. B. X=1).</translation>
    </message>
    <message>
        <source>cannot handle this  LONG  line</source>
        <comment>15</comment>
        <translation>diese  LANGE  Zeile ist zu viel</translation>
    </message>
    <message>
        <source>cannot understand the statement.  If it's an assignment statement, the assignment can only be to a variable, to a list element or to an associative array element</source>
        <comment>16</comment>
        <translation>die Anweisung ist unverständlich.  Wenn es eine Zuweisung ist, kann nur an eine Variable, ein Listenelement oder ein Element eines assoziativen Arrays zugewiesen werden</translation>
    </message>
    <message>
        <source>The statement ended a bit too soon -- e.g. in "A = X +" there is a missing expression to the right of the plus sign.</source>
        <comment>17</comment>
        <translation>Die Anweisung hört zu früh auf -- z. B. fehlt in "A = X +" ein Ausdruck rechts vom Pluszeichen.</translation>
    </message>
    <message>
        <source>Did you mean "%s", or "%s", or maybe something else?</source>
        <comment>18</comment>
        <translation>Meinten Sie "%s" oder "%s" oder vielleicht etwas anderes?</translation>
    </message>
    <message>
        <source>cannot understand "%s".</source>
        <comment>19</comment>
        <translation>"%s" ist unverständlich.</translation>
    </message>
    <message>
        <source>the "%s" command cannot have %d arguments.</source>
        <comment>20</comment>
        <translation>der Befehl "%s" kann nicht %d Argumente haben.</translation>
    </message>
    <message>
        <source>The built-in function '%s' requires %d parameters, but you specified %d.</source>
        <comment>21</comment>
        <translation>Die eingebaute Funktion '%s' verlangt %d Parameter, angegeben wurden aber %d.</translation>
    </message>
    <message>
        <source>a string starts with a double-quote, but does not end with one.</source>
        <comment>22</comment>
        <translation>eine Zeichenkette beginnt mit einem Anführungszeichen, endet aber nicht mit einem.</translation>
    </message>
    <message>
        <source>the number is FAR too long.</source>
        <comment>23</comment>
        <translation>die Zahl ist VIEL zu lang.</translation>
    </message>
    <message>
        <source>could not make sense of the line</source>
        <comment>24</comment>
        <translation>die Zeile ergibt keinen Sinn</translation>
    </message>
    <message>
        <source>could not understand the line</source>
        <comment>25</comment>
        <translation>die Zeile ist unverständlich</translation>
    </message>
    <message>
        <source>the expression is too complicated.</source>
        <comment>26</comment>
        <translation>der Ausdruck ist zu kompliziert.</translation>
    </message>
    <message>
        <source>the parentheses are not balanced.</source>
        <comment>27</comment>
        <translation>die Klammern sind nicht ausgeglichen.</translation>
    </message>
    <message>
        <source>a '(' has no matching ')'</source>
        <comment>28</comment>
        <translation>zu einer '(' fehlt die passende ')'</translation>
    </message>
    <message>
        <source>a ')' has no corresponding '('</source>
        <comment>29</comment>
        <translation>zu einer ')' fehlt die passende '('</translation>
    </message>
    <message>
        <source>illegal associative array use</source>
        <comment>30</comment>
        <translation>ungültige Verwendung eines assoziativen Arrays</translation>
    </message>
    <message>
        <source>a '[' has no matching ']'</source>
        <comment>31</comment>
        <translation>zu einer '[' fehlt die passende ']'</translation>
    </message>
    <message>
        <source>the square braces are not closed</source>
        <comment>32</comment>
        <translation>die eckigen Klammern sind nicht geschlossen</translation>
    </message>
    <message>
        <source>a ']' has no corresponding '['</source>
        <comment>33</comment>
        <translation>zu einer ']' fehlt die passende '['</translation>
    </message>
    <message>
        <source>cannot understand this expression.</source>
        <comment>34</comment>
        <translation>dieser Ausdruck ist unverständlich.</translation>
    </message>
    <message>
        <source>the expression is too mind boggling for Scribbix.</source>
        <comment>35</comment>
        <translation>der Ausdruck ist selbst für Scribbix zu verwickelt.</translation>
    </message>
    <message>
        <source>bad function call.</source>
        <comment>36</comment>
        <translation>fehlerhafter Funktionsaufruf.</translation>
    </message>
    <message>
        <source>function "%s" was never defined</source>
        <comment>37</comment>
        <translation>die Funktion "%s" wurde nie definiert</translation>
    </message>
    <message>
        <source>bad argument: an operator is missing (e.g. "1 2" instead of "1+2" etc.).</source>
        <comment>38</comment>
        <translation>fehlerhaftes Argument: ein Operator fehlt (z. B. "1 2" statt "1+2" usw.).</translation>
    </message>
    <message>
        <source>bad argument: an operand is missing (e.g. "1 *" instead of "1 * 8" etc.)</source>
        <comment>39</comment>
        <translation>fehlerhaftes Argument: ein Operand fehlt (z. B. "1 *" statt "1 * 8" usw.)</translation>
    </message>
    <message>
        <source>a "%s" statement is a compound statement, and it cannot be on the same line as another compound statement.  Put it in a separate line.</source>
        <comment>40</comment>
        <translation>eine "%s"-Anweisung ist eine zusammengesetzte Anweisung und darf nicht in derselben Zeile stehen wie eine andere zusammengesetzte Anweisung.  Schreiben Sie sie in eine eigene Zeile.</translation>
    </message>
    <message>
        <source>too many continuation lines -- %d is the limit, and it seems reasonable enough...</source>
        <comment>41</comment>
        <translation>zu viele Fortsetzungszeilen -- %d ist die Grenze, und die scheint vernünftig genug...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many decimal points...</source>
        <comment>42</comment>
        <translation>"%s" ist unverständlich -- sieht aus wie eine Zahl mit zu vielen Dezimalpunkten...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with a decimal point in the exponent.  The exponent must not have a decimal point.</source>
        <comment>43</comment>
        <translation>"%s" ist unverständlich -- sieht aus wie eine Zahl mit einem Dezimalpunkt im Exponenten.  Der Exponent darf keinen Dezimalpunkt haben.</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many 'E' characters ...</source>
        <comment>44</comment>
        <translation>"%s" ist unverständlich -- sieht aus wie eine Zahl mit zu vielen 'E'-Zeichen ...</translation>
    </message>
    <message>
        <source>the number "%s" ends with a letter</source>
        <comment>45</comment>
        <translation>die Zahl "%s" endet mit einem Buchstaben</translation>
    </message>
    <message>
        <source>a '}' has no corresponding '{'</source>
        <comment>46</comment>
        <translation>zu einer '}' fehlt die passende '{'</translation>
    </message>
    <message>
        <source>illegal use of a list</source>
        <comment>47</comment>
        <translation>ungültige Verwendung einer Liste</translation>
    </message>
    <message>
        <source>a '{' has no corresponding '}'</source>
        <comment>48</comment>
        <translation>zu einer '{' fehlt die passende '}'</translation>
    </message>
    <message>
        <source>this statement began as an assignment statement to a list element, but it did not end as such</source>
        <comment>49</comment>
        <translation>diese Anweisung begann als Zuweisung an ein Listenelement, endete aber nicht so</translation>
    </message>
    <message>
        <source>there is an odd number of '|' characters in the string.  The number must even (or zero).  If you want to use literal '|', precede them with '\'</source>
        <comment>50</comment>
        <translation>die Zeichenkette enthält eine ungerade Anzahl von '|'-Zeichen.  Die Anzahl muss gerade (oder null) sein.  Wenn Sie ein echtes '|' wollen, schreiben Sie '\' davor</translation>
    </message>
    <message>
        <source>there are too many '|' characters in the string serving as expression evaluators.  If you want to use literal '|', precede them with '\'</source>
        <comment>51</comment>
        <translation>die Zeichenkette enthält zu viele '|'-Zeichen, die Ausdrücke einschließen.  Wenn Sie ein echtes '|' wollen, schreiben Sie '\' davor</translation>
    </message>
    <message>
        <source>there is an extra comma, or missing stuff between commas.  For example, 'GOTO ,2,3' has something missing before the comma, and 'GOTO 1,,2,3' has an extra comma</source>
        <comment>52</comment>
        <translation>hier ist ein Komma zu viel, oder zwischen Kommas fehlt etwas.  Zum Beispiel fehlt in 'GOTO ,2,3' etwas vor dem Komma, und 'GOTO 1,,2,3' hat ein Komma zu viel</translation>
    </message>
    <message>
        <source>a list element index cannot be null -- put something inside the square braces</source>
        <comment>53</comment>
        <translation>der Index eines Listenelements darf nicht leer sein -- schreiben Sie etwas in die eckigen Klammern</translation>
    </message>
    <message>
        <source>an associative array index cannot be null -- put something inside the curly braces</source>
        <comment>54</comment>
        <translation>der Index eines assoziativen Arrays darf nicht leer sein -- schreiben Sie etwas in die geschweiften Klammern</translation>
    </message>
    <message>
        <source>illegal comma in an index of an associative array element.  The index should be a single expression</source>
        <comment>56</comment>
        <translation>ungültiges Komma im Index eines Elements eines assoziativen Arrays.  Der Index muss ein einziger Ausdruck sein</translation>
    </message>
    <message>
        <source>illegal use of curly braces '{' and '}'.  Curly braces can only be used as an index into an associative array</source>
        <comment>57</comment>
        <translation>ungültige Verwendung der geschweiften Klammern '{' und '}'.  Geschweifte Klammern dürfen nur einen Index in ein assoziatives Array einschließen</translation>
    </message>
    <message>
        <source>illegal use of a comma</source>
        <comment>58</comment>
        <translation>ungültige Verwendung eines Kommas</translation>
    </message>
    <message>
        <source>illegal use of parentheses after a list element of an associative array element</source>
        <comment>59</comment>
        <translation>ungültige Verwendung von Klammern nach einem Listenelement eines Elements eines assoziativen Arrays</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number in scientific notation but without an exponent</source>
        <comment>60</comment>
        <translation>"%s" ist unverständlich -- sieht aus wie eine Zahl in wissenschaftlicher Schreibweise, aber ohne Exponenten</translation>
    </message>
    <message>
        <source>you cannot re-define a built-in function.  Use a different name (or maybe, by luck, the built-in function does what you want...)</source>
        <comment>61</comment>
        <translation>eine eingebaute Funktion kann nicht neu definiert werden.  Nehmen Sie einen anderen Namen (oder vielleicht tut die eingebaute Funktion ja zufällig, was Sie wollen...)</translation>
    </message>
    <message>
        <source>this statement contains a division by zero (e.g. A/(6-2*3) is illegal because it is illegal to divide by zero)</source>
        <comment>62</comment>
        <translation>diese Anweisung enthält eine Division durch null (z. B. ist A/(6-2*3) nicht erlaubt, weil man nicht durch null teilen darf)</translation>
    </message>
</context>
<context>
    <name>Run Time Errors</name>
    <message>
        <source>The error was detected while executing code in exec():
%s</source>
        <comment>1</comment>
        <translation>Der Fehler trat beim Ausführen von Code in exec() auf:
%s</translation>
    </message>
    <message>
        <source>The error was found in code created at run-time (and compiled by exec()).</source>
        <comment>2</comment>
        <translation>Der Fehler steckt in Code, der zur Laufzeit erzeugt (und von exec() übersetzt) wurde.</translation>
    </message>
    <message>
        <source>a name of a variable was expected here, but something else was found</source>
        <comment>3</comment>
        <translation>hier wurde ein Variablenname erwartet, aber etwas anderes gefunden</translation>
    </message>
    <message>
        <source>there is some illegal stuff to the right of the "=" sign</source>
        <comment>4</comment>
        <translation>rechts vom "="-Zeichen steht etwas Ungültiges</translation>
    </message>
    <message>
        <source>a comma is illegal in this context</source>
        <comment>5</comment>
        <translation>ein Komma ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>a Return statement is not legal outside of a Function</source>
        <comment>6</comment>
        <translation>eine Return-Anweisung ist außerhalb einer Function nicht erlaubt</translation>
    </message>
    <message>
        <source>the PICTURE statement's second argument, if used, must be either 0 (do not re-define if already defined) or 1 (always re-define the picture).</source>
        <comment>7</comment>
        <translation>das zweite Argument der PICTURE-Anweisung muss, wenn es angegeben wird, 0 sein (nicht neu definieren, wenn schon definiert) oder 1 (das Bild immer neu definieren).</translation>
    </message>
    <message>
        <source>a Picture definition can not be nested inside another Picture definition</source>
        <comment>8</comment>
        <translation>eine Picture-Definition darf nicht in einer anderen Picture-Definition stehen</translation>
    </message>
    <message>
        <source>a Picture definition can not be start inside a Fill</source>
        <comment>9</comment>
        <translation>eine Picture-Definition darf nicht innerhalb eines Fill beginnen</translation>
    </message>
    <message>
        <source>a Picture cannot be defined while another Picture is being moved</source>
        <comment>10</comment>
        <translation>ein Picture kann nicht definiert werden, während ein anderes Picture bewegt wird</translation>
    </message>
    <message>
        <source>the Pen command requires arguments of the form name=value, e.g. speed=100</source>
        <comment>11</comment>
        <translation>der Pen-Befehl verlangt Argumente der Form name=wert, z. B. speed=100</translation>
    </message>
    <message>
        <source>the animation's speed or duration parameters must be greater than zero </source>
        <comment>12</comment>
        <translation>Geschwindigkeit und Dauer der Animation müssen größer als null sein </translation>
    </message>
    <message>
        <source>the name=, copy= or picture= options of the Pen command cannot be used while defining a picture or doing a Fill</source>
        <comment>13</comment>
        <translation>die Optionen name=, copy= und picture= des Pen-Befehls sind nicht erlaubt, während ein Bild definiert oder ein Fill ausgeführt wird</translation>
    </message>
    <message>
        <source>a name of a picture can be a number, but this number is a bit too high</source>
        <comment>14</comment>
        <translation>der Name eines Bildes darf eine Zahl sein, aber diese Zahl ist etwas zu groß</translation>
    </message>
    <message>
        <source>Picture "%s" was never defined</source>
        <comment>15</comment>
        <translation>das Bild "%s" wurde nie definiert</translation>
    </message>
    <message>
        <source>illegal 'above' argument.  The argument can be 0 (move under the background), or 1 (move above)</source>
        <comment>16</comment>
        <translation>ungültiges Argument 'above'.  Es kann 0 sein (unter dem Hintergrund bewegen) oder 1 (darüber bewegen)</translation>
    </message>
    <message>
        <source>illegal 'trail' argument.  The argument can be 0 (no trail), 1 (pen mode), or 2 (smear mode)</source>
        <comment>17</comment>
        <translation>ungültiges Argument 'trail'.  Es kann 0 sein (keine Spur), 1 (Stiftmodus) oder 2 (Wischmodus)</translation>
    </message>
    <message>
        <source>illegal 'end' argument.  The argument can be 0 (erase @end), 1 (leave), or 2 (leave a copy)</source>
        <comment>18</comment>
        <translation>ungültiges Argument 'end'.  Es kann 0 sein (am Ende löschen), 1 (stehen lassen) oder 2 (eine Kopie zurücklassen)</translation>
    </message>
    <message>
        <source>illegal fontsize=%.0f; must be greater than 5</source>
        <comment>19</comment>
        <translation>ungültige fontsize=%.0f; sie muss größer als 5 sein</translation>
    </message>
    <message>
        <source>the fontstyle parameter cannot be numeric.   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>20</comment>
        <translation>der Parameter fontstyle darf keine Zahl sein.   Mit dem Befehl Font Style im Menü Extras können Sie eine gültige Zeichenkette einfügen</translation>
    </message>
    <message>
        <source>illegal fontstyle "%s".   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>21</comment>
        <translation>ungültiger fontstyle "%s".   Mit dem Befehl Font Style im Menü Extras können Sie eine gültige Zeichenkette einfügen</translation>
    </message>
    <message>
        <source>the fontname parameter cannot be numeric.   Try using the Font Name command in the Tools menu to insert a legal string</source>
        <comment>22</comment>
        <translation>der Parameter fontname darf keine Zahl sein.   Mit dem Befehl Font Name im Menü Extras können Sie eine gültige Zeichenkette einfügen</translation>
    </message>
    <message>
        <source>errors related to font name "%s".   Either the font does not exist, or the requested size/style cannot be created</source>
        <comment>23</comment>
        <translation>Fehler mit der Schrift "%s".   Entweder gibt es die Schrift nicht, oder die gewünschte Größe bzw. der Stil kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>could not understand "%s=..."</source>
        <comment>24</comment>
        <translation>"%s=..." ist unverständlich</translation>
    </message>
    <message>
        <source>if you use four arguments in a Repeat statement, then the first argument must be a name of a variable.  For example,
   Repeat i, 0, 100, 2</source>
        <comment>25</comment>
        <translation>wenn eine Repeat-Anweisung vier Argumente hat, muss das erste ein Variablenname sein.  Zum Beispiel:
   Repeat i, 0, 100, 2</translation>
    </message>
    <message>
        <source>Repeat cannot be executed zero times</source>
        <comment>26</comment>
        <translation>Repeat kann nicht null Mal ausgeführt werden</translation>
    </message>
    <message>
        <source>Repeat's step size cannot be zero</source>
        <comment>27</comment>
        <translation>die Schrittweite von Repeat darf nicht null sein</translation>
    </message>
    <message>
        <source>(obsolete msg)</source>
        <comment>28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you cannot start a Fill while moving a picture in move="below" mode, because filled regions are always displayed above the background</source>
        <comment>29</comment>
        <translation>ein Fill kann nicht beginnen, während ein Bild im Modus move="below" bewegt wird, denn gefüllte Flächen liegen immer über dem Hintergrund</translation>
    </message>
    <message>
        <source>you cannot start a new Fill before the current Fill is done</source>
        <comment>30</comment>
        <translation>ein neues Fill kann erst beginnen, wenn das laufende Fill fertig ist</translation>
    </message>
    <message>
        <source>an illegal Fill pattern %d was used</source>
        <comment>31</comment>
        <translation>ein ungültiges Fill-Muster %d wurde verwendet</translation>
    </message>
    <message>
        <source>a Return was executed inside a Fill block - you cannot not do that because it leaves the filled region in an undefined state</source>
        <comment>32</comment>
        <translation>in einem Fill-Block wurde ein Return ausgeführt - das geht nicht, weil die gefüllte Fläche dann in einem undefinierten Zustand bliebe</translation>
    </message>
    <message>
        <source>the Sound statement's second argument, if used, must be either 1 (wait) or 0 (no wait).</source>
        <comment>33</comment>
        <translation>das zweite Argument der Sound-Anweisung muss, wenn es angegeben wird, 1 sein (warten) oder 0 (nicht warten).</translation>
    </message>
    <message>
        <source>sound "%s" does not exist.  For a list of available sounds, use Sounds &amp;&amp; Pictures command from the Tools menu</source>
        <comment>34</comment>
        <translation>den Ton "%s" gibt es nicht.  Eine Liste der vorhandenen Töne zeigt der Befehl Töne &amp;&amp; Bilder im Menü Extras</translation>
    </message>
    <message>
        <source>an Else or ElsIf statement has no corresponding If</source>
        <comment>35</comment>
        <translation>zu einer Else- oder ElsIf-Anweisung gehört kein If</translation>
    </message>
    <message>
        <source>variable '%s' is undefined -- it was never assigned a value</source>
        <comment>36</comment>
        <translation>die Variable '%s' ist nicht definiert -- ihr wurde nie ein Wert zugewiesen</translation>
    </message>
    <message>
        <source>the function call could not be completed, bacause of a %s</source>
        <comment>37</comment>
        <translation>der Funktionsaufruf konnte nicht beendet werden, wegen: %s</translation>
    </message>
    <message>
        <source>division by zero</source>
        <comment>38</comment>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>negative argument to the sqrt function</source>
        <comment>39</comment>
        <translation>negatives Argument der Funktion sqrt</translation>
    </message>
    <message>
        <source>you cannot change the pen to a picture when allowing more then one graphics windows.  You can fix that by checking the box in the Preferences menu</source>
        <comment>40</comment>
        <translation>der Stift kann nicht zu einem Bild werden, wenn mehr als ein Grafikfenster erlaubt ist.  Das lässt sich mit dem Kästchen im Menü Einstellungen ändern</translation>
    </message>
    <message>
        <source>the argument of %s() must be between -1 and 1</source>
        <comment>41</comment>
        <translation>das Argument von %s() muss zwischen -1 und 1 liegen</translation>
    </message>
    <message>
        <source>the argument of ascii() must be a string with exactly one charcter</source>
        <comment>42</comment>
        <translation>das Argument von ascii() muss eine Zeichenkette mit genau einem Zeichen sein</translation>
    </message>
    <message>
        <source>the argument of char() must be between 0 and 255</source>
        <comment>43</comment>
        <translation>das Argument von char() muss zwischen 0 und 255 liegen</translation>
    </message>
    <message>
        <source>substr's second and third arguments must not be negative</source>
        <comment>44</comment>
        <translation>das zweite und dritte Argument von substr dürfen nicht negativ sein</translation>
    </message>
    <message>
        <source>the circle's radius is too small</source>
        <comment>45</comment>
        <translation>der Radius des Kreises ist zu klein</translation>
    </message>
    <message>
        <source>Repeat loop limit (%ld iterations) was reached.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>46</comment>
        <translation>die Grenze für Repeat-Schleifen (%ld Durchläufe) wurde erreicht.  Die Grenze lässt sich mit dem Befehl Einstellungen im Menü Datei ändern oder aufheben</translation>
    </message>
    <message>
        <source>the 'name' argument, if used, must be the first argument in the Pen comman.</source>
        <comment>47</comment>
        <translation>das Argument 'name' muss, wenn es verwendet wird, das erste Argument des Pen-Befehls sein.</translation>
    </message>
    <message>
        <source>the Pause argument must be positive</source>
        <comment>48</comment>
        <translation>das Argument von Pause muss positiv sein</translation>
    </message>
    <message>
        <source>an element of an associative array is undefined -- it was never assigned a value.  Check the value of the index in {..}</source>
        <comment>49</comment>
        <translation>ein Element eines assoziativen Arrays ist nicht definiert -- ihm wurde nie ein Wert zugewiesen.  Prüfen Sie den Wert des Index in {..}</translation>
    </message>
    <message>
        <source>the width of the ask() input field is too small.  Use a value wide enough to hold the reply to ask()</source>
        <comment>50</comment>
        <translation>das Eingabefeld von ask() ist zu schmal.  Nehmen Sie einen Wert, der breit genug für die Antwort auf ask() ist</translation>
    </message>
    <message>
        <source>it is illegal to have a null ("") name of a picture.  A picture must have a name which is between 1 and 127 characters long</source>
        <comment>51</comment>
        <translation>ein Bild darf keinen leeren ("") Namen haben.  Der Name eines Bildes muss zwischen 1 und 127 Zeichen lang sein</translation>
    </message>
    <message>
        <source>the Picture's name is too long.  It must be between 1 and 127 characters long</source>
        <comment>52</comment>
        <translation>der Name des Bildes ist zu lang.  Er muss zwischen 1 und 127 Zeichen lang sein</translation>
    </message>
    <message>
        <source>you cannot execute CURVE while the previous CURVE is still running</source>
        <comment>53</comment>
        <translation>CURVE kann nicht ausgeführt werden, solange das vorige CURVE noch läuft</translation>
    </message>
    <message>
        <source>function "%s" was called with more parameters than are defined in the Function statement</source>
        <comment>54</comment>
        <translation>die Funktion "%s" wurde mit mehr Parametern aufgerufen, als in der Function-Anweisung stehen</translation>
    </message>
    <message>
        <source>call nesting limit (%ld nested calls) was reached when %s() was called.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>55</comment>
        <translation>die Grenze für verschachtelte Aufrufe (%ld Aufrufe) wurde beim Aufruf von %s() erreicht.  Die Grenze lässt sich mit dem Befehl Einstellungen im Menü Datei ändern oder aufheben</translation>
    </message>
    <message>
        <source>the seq() function call is illegal in this context.  Use it only with the 'picture' mode of the Pen command</source>
        <comment>56</comment>
        <translation>der Aufruf von seq() ist hier nicht erlaubt.  Verwenden Sie ihn nur mit dem Modus 'picture' des Pen-Befehls</translation>
    </message>
    <message>
        <source>illegal parameter to the defined() function.  Use only a single variable, e.g. defined(A)</source>
        <comment>57</comment>
        <translation>ungültiger Parameter der Funktion defined().  Verwenden Sie nur eine einzelne Variable, z. B. defined(A)</translation>
    </message>
    <message>
        <source>sound "%s" cannot be played, probably because it is not a sampled sound (status=%d).  Playing other sounds is OK, though </source>
        <comment>58</comment>
        <translation>der Ton "%s" kann nicht abgespielt werden, wahrscheinlich weil er kein gesampelter Ton ist (Status=%d).  Andere Töne lassen sich aber abspielen </translation>
    </message>
    <message>
        <source>sound "%s" cannot be played (status=%d)</source>
        <comment>59</comment>
        <translation>der Ton "%s" kann nicht abgespielt werden (Status=%d)</translation>
    </message>
    <message>
        <source>The "Local" statement can only be used inside a Function</source>
        <comment>60</comment>
        <translation>Die Anweisung "Local" ist nur innerhalb einer Function erlaubt</translation>
    </message>
    <message>
        <source>Picture "%s" is a multi-frame picture, and therefore cannot be used for drawing the background.  Only single-frame picture can be used in the CLEAR statement</source>
        <comment>61</comment>
        <translation>Das Bild "%s" besteht aus mehreren Einzelbildern und kann deshalb nicht als Hintergrund gezeichnet werden.  In der CLEAR-Anweisung sind nur Bilder mit einem Einzelbild erlaubt</translation>
    </message>
    <message>
        <source>a single-frame picture cannot have '(' character in the name</source>
        <comment>62</comment>
        <translation>ein Bild mit einem Einzelbild darf kein '(' im Namen haben</translation>
    </message>
    <message>
        <source>The multi-frame sequence for direction %d contains gaps, and thus cannot be used.  An example of a frame gap is a sequence with frames #1 and #3, with no frame #2</source>
        <comment>63</comment>
        <translation>Die Folge von Einzelbildern für die Richtung %d hat Lücken und kann deshalb nicht verwendet werden.  Eine Lücke ist zum Beispiel eine Folge mit den Bildern #1 und #3, aber ohne #2</translation>
    </message>
    <message>
        <source>"%s" is an illegal name for a picture (illegal both for a single-frame and for a multi-frame picture)</source>
        <comment>64</comment>
        <translation>"%s" ist kein gültiger Name für ein Bild (weder für ein einfaches noch für eines mit mehreren Einzelbildern)</translation>
    </message>
    <message>
        <source>illegal "draw" argument.  Use either draw="yes" or draw="no"</source>
        <comment>65</comment>
        <translation>ungültiges Argument "draw".  Verwenden Sie draw="yes" oder draw="no"</translation>
    </message>
    <message>
        <source>argument form "*%s" denotes indirection (call by name).  The only legal use of this form is in the argument list of a Function statement</source>
        <comment>66</comment>
        <translation>die Argumentform "*%s" bedeutet einen indirekten Aufruf (Aufruf über den Namen).  Erlaubt ist diese Form nur in der Argumentliste einer Function-Anweisung</translation>
    </message>
    <message>
        <source>the function's argument "*%s" cannot be bound to a corresponding parameter in the function's call: either the parameter is missing, or it is not a simple variable</source>
        <comment>67</comment>
        <translation>das Argument "*%s" der Funktion kann an keinen Parameter des Aufrufs gebunden werden: entweder fehlt der Parameter, oder er ist keine einfache Variable</translation>
    </message>
    <message>
        <source>Scribbix ran out of stack space.  This typically happens when function call nesting (currently at %d levels) is too deep</source>
        <comment>68</comment>
        <translation>Scribbix hat keinen Stapelspeicher mehr.  Das passiert meist, wenn Funktionsaufrufe zu tief verschachtelt sind (gerade %d Ebenen)</translation>
    </message>
    <message>
        <source>an associative array '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>69</comment>
        <translation>das assoziative Array '%s' hat eine Liste als Index.  Als Index sind nur eine Zeichenkette oder eine Zahl erlaubt</translation>
    </message>
    <message>
        <source>a list cannot appear in any expression other than list concatenation (e.g. 'List1 . List2')</source>
        <comment>70</comment>
        <translation>eine Liste darf in keinem Ausdruck vorkommen außer beim Verketten von Listen (z. B. 'List1 . List2')</translation>
    </message>
    <message>
        <source>a list '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>71</comment>
        <translation>die Liste '%s' hat eine Liste als Index.  Als Index sind nur eine Zeichenkette oder eine Zahl erlaubt</translation>
    </message>
    <message>
        <source>the index of list '%s' is either too big (greater than 16777216) or is negative</source>
        <comment>72</comment>
        <translation>der Index der Liste '%s' ist zu groß (größer als 16777216) oder negativ</translation>
    </message>
    <message>
        <source>an associative array '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>73</comment>
        <translation>das assoziative Array '%s' hat ein assoziatives Array als Index.  Als Index sind nur eine Zeichenkette oder eine Zahl erlaubt</translation>
    </message>
    <message>
        <source>an associative array cannot appear in an expression that has any operators</source>
        <comment>74</comment>
        <translation>ein assoziatives Array darf in keinem Ausdruck mit Operatoren vorkommen</translation>
    </message>
    <message>
        <source>a list '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>75</comment>
        <translation>die Liste '%s' hat ein assoziatives Array als Index.  Als Index sind nur eine Zeichenkette oder eine Zahl erlaubt</translation>
    </message>
    <message>
        <source>argument *'%s' of function '%s' is an indirect argument, and thus must have a corresponding argument in the call.  But it doesn't</source>
        <comment>76</comment>
        <translation>das Argument *'%s' der Funktion '%s' ist indirekt und braucht deshalb ein passendes Argument im Aufruf.  Das fehlt aber</translation>
    </message>
    <message>
        <source>an element of a list is undefined -- it was never assigned a value.  Check the value of the index in [..]</source>
        <comment>77</comment>
        <translation>ein Element einer Liste ist nicht definiert -- ihm wurde nie ein Wert zugewiesen.  Prüfen Sie den Wert des Index in [..]</translation>
    </message>
    <message>
        <source>a BREAK statement must be inside a REPEAT statement -- it has no meaning outside a REPEAT</source>
        <comment>78</comment>
        <translation>eine BREAK-Anweisung muss innerhalb einer REPEAT-Anweisung stehen -- außerhalb eines REPEAT hat sie keine Bedeutung</translation>
    </message>
    <message>
        <source>the first parameter of the built-in function %s should be a list</source>
        <comment>79</comment>
        <translation>der erste Parameter der eingebauten Funktion %s muss eine Liste sein</translation>
    </message>
    <message>
        <source>the first parameter of the %s function should be an associative array</source>
        <comment>80</comment>
        <translation>der erste Parameter der Funktion %s muss ein assoziatives Array sein</translation>
    </message>
    <message>
        <source>the argument to %s() is an empty list.  The function can only work on lists of one or more elements</source>
        <comment>81</comment>
        <translation>das Argument von %s() ist eine leere Liste.  Die Funktion arbeitet nur mit Listen aus einem oder mehr Elementen</translation>
    </message>
    <message>
        <source>the argument to %s() is a literal list.  The function can only work on a list stored in a variable</source>
        <comment>82</comment>
        <translation>das Argument von %s() ist eine direkt geschriebene Liste.  Die Funktion arbeitet nur mit einer Liste, die in einer Variablen steht</translation>
    </message>
    <message>
        <source>the second argument of sublist() is out of range.  It must be a legal index number for the list specified;  The list has %ld elements</source>
        <comment>83</comment>
        <translation>das zweite Argument von sublist() liegt außerhalb des Bereichs.  Es muss ein gültiger Index der angegebenen Liste sein;  die Liste hat %ld Elemente</translation>
    </message>
    <message>
        <source>the third argument of sublist() is negative.  It specifies the length of the sublist, and cannot be negative.</source>
        <comment>84</comment>
        <translation>das dritte Argument von sublist() ist negativ.  Es gibt die Länge der Teilliste an und darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>illegal argument in type() -- the argument should be a simple variable (e.g. X), or a list/array element (e.g. L[2] or A{"z"})</source>
        <comment>85</comment>
        <translation>ungültiges Argument von type() -- es muss eine einfache Variable (z. B. X) oder ein Listen- oder Array-Element (z. B. L[2] oder A{"z"}) sein</translation>
    </message>
    <message>
        <source>a color can be specified either by three R,G,B numeric arguments, or by a list with three R,G,B elements</source>
        <comment>86</comment>
        <translation>eine Farbe wird entweder mit drei Zahlen R,G,B angegeben oder mit einer Liste aus drei Elementen R,G,B</translation>
    </message>
    <message>
        <source>the specified list has %d elements;  expecting a list with three R,B,G elements</source>
        <comment>87</comment>
        <translation>die angegebene Liste hat %d Elemente;  erwartet wird eine Liste mit drei Elementen R,G,B</translation>
    </message>
    <message>
        <source>the R,G,B colors must each be specified by a number in the range 0 to 1</source>
        <comment>88</comment>
        <translation>die Farbanteile R,G,B müssen jeweils durch eine Zahl von 0 bis 1 angegeben werden</translation>
    </message>
    <message>
        <source>element [%d] of the list cannot be evaluated to a number</source>
        <comment>89</comment>
        <translation>das Element [%d] der Liste ergibt keine Zahl</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has a zero-length line; for example, "x x\n x \n" has three lines, the third being zero-length.</source>
        <comment>90</comment>
        <translation>die Zeichenkette, die das FILL-Muster angibt, hat eine leere Zeile; zum Beispiel hat "x x\n x \n" drei Zeilen, und die dritte ist leer.</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern must have lines of equal length;  however, the first line had %d characters, while line #%d had %d characters</source>
        <comment>91</comment>
        <translation>die Zeilen der Zeichenkette, die das FILL-Muster angibt, müssen gleich lang sein;  die erste Zeile hatte aber %d Zeichen, Zeile #%d dagegen %d Zeichen</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has n lines, each with m characters.  The legal values of n and m are 1, 2, 4, or 8.  The specified string had n=%d and m=%d</source>
        <comment>92</comment>
        <translation>die Zeichenkette, die das FILL-Muster angibt, hat n Zeilen mit je m Zeichen.  Erlaubt sind für n und m die Werte 1, 2, 4 oder 8.  Die angegebene Zeichenkette hatte n=%d und m=%d</translation>
    </message>
    <message>
        <source>the first argument of form() must be a string, serving as the header of the form</source>
        <comment>93</comment>
        <translation>das erste Argument von form() muss eine Zeichenkette sein; sie ist die Überschrift des Formulars</translation>
    </message>
    <message>
        <source>the second argument of form() must be a list with one to five elements, each must be a string or a number</source>
        <comment>94</comment>
        <translation>das zweite Argument von form() muss eine Liste mit einem bis fünf Elementen sein, jedes eine Zeichenkette oder eine Zahl</translation>
    </message>
    <message>
        <source>Currently CURVE does not support the trail=1 pen mode</source>
        <comment>95</comment>
        <translation>CURVE unterstützt den Stiftmodus trail=1 derzeit nicht</translation>
    </message>
    <message>
        <source>pen "%s", specified in the copy= argument, does not exist</source>
        <comment>96</comment>
        <translation>den Stift "%s", der im Argument copy= genannt ist, gibt es nicht</translation>
    </message>
    <message>
        <source>the copy= option of the PEN command cannot be used at this point.  Typically this error occures when this pen or the copied pen ("%s") is in the middle of a FILL operation.</source>
        <comment>97</comment>
        <translation>die Option copy= des PEN-Befehls ist an dieser Stelle nicht möglich.  Meist tritt dieser Fehler auf, wenn dieser Stift oder der kopierte Stift ("%s") mitten in einem FILL ist.</translation>
    </message>
    <message>
        <source>element [%d] in the list (the second argument of join()) is neither a string nor a number. </source>
        <comment>98</comment>
        <translation>das Element [%d] der Liste (des zweiten Arguments von join()) ist weder eine Zeichenkette noch eine Zahl. </translation>
    </message>
    <message>
        <source>sorry, this version of Scribbix cannot handle more than %d arguments to the format() or sprintf() built-in functions.</source>
        <comment>99</comment>
        <translation>leider kann diese Scribbix-Version den eingebauten Funktionen format() und sprintf() nicht mehr als %d Argumente übergeben.</translation>
    </message>
    <message>
        <source>the format specification in format() or sprintf() requires more arguments than the %d that were provided.</source>
        <comment>100</comment>
        <translation>die Formatangabe in format() oder sprintf() braucht mehr Argumente als die %d angegebenen.</translation>
    </message>
    <message>
        <source>illegal '%s' format specification in format() or sprintf()</source>
        <comment>101</comment>
        <translation>ungültige Formatangabe '%s' in format() oder sprintf()</translation>
    </message>
    <message>
        <source>illegal second parameter "%s" in openFile(): only "&gt;", "&gt;&gt;" and "&lt;" can be used.</source>
        <comment>102</comment>
        <translation>ungültiger zweiter Parameter "%s" in openFile(): nur "&gt;", "&gt;&gt;" und "&lt;" sind erlaubt.</translation>
    </message>
    <message>
        <source>file i/o error occured; the requested operation could not be completed.</source>
        <comment>103</comment>
        <translation>ein Ein-/Ausgabefehler bei einer Datei ist aufgetreten; der gewünschte Vorgang konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>a file handle argument must be a simple variable, an element of an associative array, or an element of a list.  It cannot be anything else.</source>
        <comment>104</comment>
        <translation>ein Datei-Handle-Argument muss eine einfache Variable, ein Element eines assoziativen Arrays oder ein Element einer Liste sein.  Etwas anderes ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>illegal file handle -- perhaps the associated file is closed, or maybe the file handle was modified since it was set by openFile()</source>
        <comment>105</comment>
        <translation>ungültiges Datei-Handle -- vielleicht ist die Datei geschlossen, oder das Handle wurde verändert, nachdem openFile() es gesetzt hat</translation>
    </message>
    <message>
        <source>the pen's radius parameter must be greater than or equal zero </source>
        <comment>106</comment>
        <translation>der Parameter radius des Stifts muss größer oder gleich null sein </translation>
    </message>
    <message>
        <source>Scribbix ran out of memory.  This typically happens when a string, a list or an associative array grows without end (it reached %ld MB)</source>
        <comment>107</comment>
        <translation>Scribbix hat keinen Speicher mehr.  Das passiert meist, wenn eine Zeichenkette, eine Liste oder ein assoziatives Array ohne Ende wächst (es hat %ld MB erreicht)</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld ms</source>
        <comment>108</comment>
        <translation>die Berechnung wurde abgebrochen: der Ausdruck rechnete nach %ld ms immer noch</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld statements</source>
        <comment>109</comment>
        <translation>die Berechnung wurde abgebrochen: der Ausdruck rechnete nach %ld Anweisungen immer noch</translation>
    </message>
    <message>
        <source>the evaluation was stopped</source>
        <comment>110</comment>
        <translation>die Berechnung wurde abgebrochen</translation>
    </message>
</context>
</TS>
