<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Misc</name>
    <message>
        <source>Find:</source>
        <comment>1</comment>
        <translation>Zoeken:</translation>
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
        <translation>geen afbeeldingen</translation>
    </message>
    <message>
        <source>%d elements list</source>
        <comment>6</comment>
        <translation>lijst met %d elementen</translation>
    </message>
    <message>
        <source>%d elements associative array</source>
        <comment>7</comment>
        <translation>associatieve array met %d elementen</translation>
    </message>
    <message>
        <source>mem avail: %ldk of %ldk</source>
        <comment>8</comment>
        <translation>geheugen vrij: %ldk van %ldk</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Printing</source>
        <comment>9</comment>
        <translation>&lt;%s&gt; Uitvoervenster - Bezig met afdrukken</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - R u n n i n g</source>
        <comment>10</comment>
        <translation>&lt;%s&gt; Uitvoervenster - B e z i g</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Stopped</source>
        <comment>11</comment>
        <translation>&lt;%s&gt; Uitvoervenster - Gestopt</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>12</comment>
        <translation>&lt;%s&gt; Uitvoervenster - Klaar</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>13</comment>
        <translation>&lt;%s&gt; Uitvoervenster - Klaar</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Resizing %d%%</source>
        <comment>14</comment>
        <translation>&lt;%s&gt; Uitvoervenster - Grootte %d%%</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Select a bitmap (*.BMP) file</source>
        <comment>1</comment>
        <translation>Kies een bitmapbestand (*.BMP)</translation>
    </message>
    <message>
        <source>Could not read the selected bitmap file.  Try another.</source>
        <comment>2</comment>
        <translation>Het gekozen bitmapbestand kon niet worden gelezen.  Probeer een ander.</translation>
    </message>
    <message>
        <source>The picture's name cannot be null.</source>
        <comment>3</comment>
        <translation>De naam van de afbeelding mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This Scribbix file is either damaged, or was saved with a newer version of Scribbix which is not fully compatible with the version of Scribbix which you are using.

Scribbix will try to salvage information and open the file, but note that some information may be lost, and some features of this file might not work.</source>
        <comment>4</comment>
        <translation>Dit Scribbix-bestand is beschadigd, of het is opgeslagen met een nieuwere versie van Scribbix die niet helemaal past bij de versie die u gebruikt.

Scribbix probeert de gegevens te redden en het bestand te openen, maar er kunnen gegevens verloren gaan en sommige onderdelen van dit bestand werken misschien niet.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, .WAV and *.BMP files -- it cannot open the requested file or folder.</source>
        <comment>5</comment>
        <translation>Scribbix kan alleen *.SX-, *.WAV- en *.BMP-bestanden verwerken -- het gevraagde bestand of de map kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, *.WAV and *.BMP files -- it cannot open *.%s files.</source>
        <comment>6</comment>
        <translation>Scribbix kan alleen *.SX-, *.WAV- en *.BMP-bestanden verwerken -- *.%s-bestanden kan het niet openen.</translation>
    </message>
    <message>
        <source>The program is already running -- if you want to re-run it now, either wait for it to finish, or abort it.</source>
        <comment>7</comment>
        <translation>Het programma loopt al -- wilt u het nu opnieuw uitvoeren, wacht dan tot het klaar is of breek het af.</translation>
    </message>
    <message>
        <source>%s (directory=%s)</source>
        <comment>8</comment>
        <translation>%s (map=%s)</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains syntax errors, and therefore cannot be used.  Open the file and click GO to find the errors.</source>
        <comment>9</comment>
        <translation>Het opstartbestand "_SX_startup.SX" bevat syntaxisfouten en kan daarom niet worden gebruikt.  Open het bestand en klik op GO om de fouten te vinden.</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains executable code.  A startup file must not contain executable code -- it can contain only function definitions.  Open the file and click GO to find the errors.</source>
        <comment>10</comment>
        <translation>Het opstartbestand "_SX_startup.SX" bevat uitvoerbare code.  Een opstartbestand mag geen uitvoerbare code bevatten -- alleen functiedefinities.  Open het bestand en klik op GO om de fouten te vinden.</translation>
    </message>
    <message>
        <source>Select a sound (*.WAV) file</source>
        <comment>11</comment>
        <translation>Kies een geluidsbestand (*.WAV)</translation>
    </message>
    <message>
        <source>bitmap width = %ld</source>
        <comment>12</comment>
        <translation>breedte van de bitmap = %ld</translation>
    </message>
    <message>
        <source>bitmap height = %ld</source>
        <comment>13</comment>
        <translation>hoogte van de bitmap = %ld</translation>
    </message>
    <message>
        <source>%ld bytes</source>
        <comment>14</comment>
        <translation>%ld bytes</translation>
    </message>
    <message>
        <source>(nothing to delete)</source>
        <comment>15</comment>
        <translation>(niets te verwijderen)</translation>
    </message>
    <message>
        <source>delete the sound</source>
        <comment>16</comment>
        <translation>het geluid verwijderen</translation>
    </message>
    <message>
        <source>delete the %d selected sounds</source>
        <comment>17</comment>
        <translation>de %d gekozen geluiden verwijderen</translation>
    </message>
    <message>
        <source>delete the picture</source>
        <comment>18</comment>
        <translation>de afbeelding verwijderen</translation>
    </message>
    <message>
        <source>delete the %d selected pictures</source>
        <comment>19</comment>
        <translation>de %d gekozen afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>You are about to delete a sound.  The deletion cannot be un-done.  Delete?</source>
        <comment>20</comment>
        <translation>U staat op het punt een geluid te verwijderen.  Dit kan niet ongedaan worden gemaakt.  Verwijderen?</translation>
    </message>
    <message>
        <source>You are about to delete %d sounds.  The deletion cannot be un-done.  Delete?</source>
        <comment>21</comment>
        <translation>U staat op het punt %d geluiden te verwijderen.  Dit kan niet ongedaan worden gemaakt.  Verwijderen?</translation>
    </message>
    <message>
        <source>You are about to delete a picture.  The deletion cannot be un-done.  Delete?</source>
        <comment>22</comment>
        <translation>U staat op het punt een afbeelding te verwijderen.  Dit kan niet ongedaan worden gemaakt.  Verwijderen?</translation>
    </message>
    <message>
        <source>You are about to delete %d pictures.  The deletion cannot be un-done.  Delete?</source>
        <comment>23</comment>
        <translation>U staat op het punt %d afbeeldingen te verwijderen.  Dit kan niet ongedaan worden gemaakt.  Verwijderen?</translation>
    </message>
    <message>
        <source>The file is read-only and therefore cannot be modified.  To edit the file, close this window, modify the file's read-only property, and re-open it.</source>
        <comment>24</comment>
        <translation>Het bestand is alleen-lezen en kan daarom niet worden gewijzigd.  Sluit dit venster, zet de eigenschap alleen-lezen van het bestand uit en open het opnieuw om het te bewerken.</translation>
    </message>
    <message>
        <source>You cannot open a file while a Scribbix program is running;  either wait for the program to finish, or stop it and then open the file again.</source>
        <comment>25</comment>
        <translation>U kunt geen bestand openen terwijl een Scribbix-programma loopt;  wacht tot het programma klaar is, of stop het en open het bestand dan opnieuw.</translation>
    </message>
    <message>
        <source>Execution paused while executing a statement in file "%s".  The file is not currently opened in an Edit window, and Scribbix cannot open a new file while in pause mode.  If you want to debug statements in this file, stop the running program, open the file and re-run.</source>
        <comment>26</comment>
        <translation>De uitvoering is gepauzeerd bij een opdracht in het bestand "%s".  Dat bestand is nu in geen enkel bewerkingsvenster geopend, en in de pauzestand kan Scribbix geen nieuw bestand openen.  Wilt u opdrachten in dit bestand onderzoeken, stop dan het programma, open het bestand en voer opnieuw uit.</translation>
    </message>
    <message>
        <source>You cannot exit Scribbix while a Scribbix program is running.  If you want to exit, stop the program (using the STOP button), and then exit.</source>
        <comment>27</comment>
        <translation>U kunt Scribbix niet afsluiten terwijl een Scribbix-programma loopt.  Wilt u afsluiten, stop dan het programma (met de knop STOP) en sluit daarna af.</translation>
    </message>
    <message>
        <source>Scribbix can handle *.WAV and *.BMP files only after it has been opened.  You cannot drag these files into the Scribbix icon.</source>
        <comment>28</comment>
        <translation>Scribbix kan *.WAV- en *.BMP-bestanden pas verwerken als het geopend is.  U kunt deze bestanden niet naar het pictogram van Scribbix slepen.</translation>
    </message>
    <message>
        <source>You cannot drag files into an Edit window.  If you want to open a .SX file, or if you want to import bitmap and sound files, you can drag the files anywhere in the Scribbix window other than into an Edit window.</source>
        <comment>29</comment>
        <translation>U kunt geen bestanden naar een bewerkingsvenster slepen.  Wilt u een .SX-bestand openen of bitmap- en geluidsbestanden importeren, sleep de bestanden dan ergens in het Scribbix-venster, maar niet in een bewerkingsvenster.</translation>
    </message>
    <message>
        <source>This Scribbix file is damaged.

Scribbix will try to salvage information and open the file, but note that some information was lost.</source>
        <comment>30</comment>
        <translation>Dit Scribbix-bestand is beschadigd.

Scribbix probeert de gegevens te redden en het bestand te openen, maar er zijn gegevens verloren gegaan.</translation>
    </message>
    <message>
        <source>(nothing to export)</source>
        <comment>31</comment>
        <translation>(niets te exporteren)</translation>
    </message>
    <message>
        <source>export the sound</source>
        <comment>32</comment>
        <translation>het geluid exporteren</translation>
    </message>
    <message>
        <source>(can export only one sound at a time)</source>
        <comment>33</comment>
        <translation>(er kan maar één geluid tegelijk worden geëxporteerd)</translation>
    </message>
    <message>
        <source>export the picture</source>
        <comment>34</comment>
        <translation>de afbeelding exporteren</translation>
    </message>
    <message>
        <source>(can export only one picture at a time)</source>
        <comment>35</comment>
        <translation>(er kan maar één afbeelding tegelijk worden geëxporteerd)</translation>
    </message>
    <message>
        <source>write error -- could not write the file</source>
        <comment>36</comment>
        <translation>schrijffout -- het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>This is a multi-frame picture, and it will be saved in %d files, one per frame, each of the form "%s(p1,p2,p3).bmp".  Is that OK?</source>
        <comment>37</comment>
        <translation>Dit is een afbeelding met meerdere beelden; ze wordt opgeslagen in %d bestanden, één per beeld, elk in de vorm "%s(p1,p2,p3).bmp".  Is dat goed?</translation>
    </message>
    <message>
        <source>(nothing to rename)</source>
        <comment>38</comment>
        <translation>(niets om te hernoemen)</translation>
    </message>
    <message>
        <source>rename the sound</source>
        <comment>39</comment>
        <translation>het geluid hernoemen</translation>
    </message>
    <message>
        <source>(can rename only one sound at a time)</source>
        <comment>40</comment>
        <translation>(er kan maar één geluid tegelijk worden hernoemd)</translation>
    </message>
    <message>
        <source>rename the picture</source>
        <comment>41</comment>
        <translation>de afbeelding hernoemen</translation>
    </message>
    <message>
        <source>(can rename only one picture at a time)</source>
        <comment>42</comment>
        <translation>(er kan maar één afbeelding tegelijk worden hernoemd)</translation>
    </message>
    <message>
        <source>rename picture "%s" to</source>
        <comment>43</comment>
        <translation>afbeelding "%s" hernoemen tot</translation>
    </message>
    <message>
        <source>rename sound "%s" to</source>
        <comment>44</comment>
        <translation>geluid "%s" hernoemen tot</translation>
    </message>
    <message>
        <source>error -- could not rename</source>
        <comment>45</comment>
        <translation>fout -- hernoemen is niet gelukt</translation>
    </message>
    <message>
        <source>The on-line help system is not properly installed.  Please re-install it.</source>
        <comment>46</comment>
        <translation>Het helpsysteem is niet goed geïnstalleerd.  Installeer het opnieuw.</translation>
    </message>
    <message>
        <source>Scribbix Statements: Basic Drawing</source>
        <comment>47</comment>
        <translation>Scribbix-opdrachten: eenvoudig tekenen</translation>
    </message>
    <message>
        <source>Scribbix Statements: Advanced Drawing</source>
        <comment>48</comment>
        <translation>Scribbix-opdrachten: gevorderd tekenen</translation>
    </message>
    <message>
        <source>Scribbix Statements: Program Control</source>
        <comment>49</comment>
        <translation>Scribbix-opdrachten: programmaverloop</translation>
    </message>
    <message>
        <source>Scribbix Statements: Miscellaneous</source>
        <comment>50</comment>
        <translation>Scribbix-opdrachten: diversen</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Input and Output</source>
        <comment>51</comment>
        <translation>Ingebouwde Scribbix-functies: invoer en uitvoer</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Math</source>
        <comment>52</comment>
        <translation>Ingebouwde Scribbix-functies: wiskunde</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Strings</source>
        <comment>53</comment>
        <translation>Ingebouwde Scribbix-functies: strings</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: State</source>
        <comment>54</comment>
        <translation>Ingebouwde Scribbix-functies: toestand</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Variables</source>
        <comment>55</comment>
        <translation>Ingebouwde Scribbix-functies: variabelen</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Lists</source>
        <comment>56</comment>
        <translation>Ingebouwde Scribbix-functies: lijsten</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Miscellaneous</source>
        <comment>57</comment>
        <translation>Ingebouwde Scribbix-functies: diversen</translation>
    </message>
    <message>
        <source>This file is damaged.

You can try to use it, but it might not run properly.

Get another copy of this file.</source>
        <comment>63</comment>
        <translation>Dit bestand is beschadigd.

U kunt proberen het te gebruiken, maar het werkt misschien niet goed.

Zorg voor een andere kopie van dit bestand.</translation>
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
        <translation>Waarschuwing

Dit bestand is opgeslagen met Scribbix versie %ld.%ld.%ld,
die nieuwer is dan de versie van Scribbix
die u gebruikt.

Dit bestand gebruikt misschien mogelijkheden die
uw versie van Scribbix niet kent.

Wordt het tijd voor een nieuwere versie?</translation>
    </message>
    <message>
        <source>You cannot edit a program while another program is running.

Either wait for the program to stop, or stop it and then edit.</source>
        <comment>65</comment>
        <translation>U kunt geen programma bewerken terwijl een ander programma loopt.

Wacht tot het programma stopt, of stop het en bewerk daarna.</translation>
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
        <translation>Wist u dat?

Scribbix werkt het best als het beeldscherm MEER dan 256 kleuren toont.

Wij raden 65536 kleuren (16 bits) aan:
   * Kies Start-&gt;Instellingen-&gt;Configuratiescherm
   * Dubbelklik op Beeldscherm
   * Kies het tabblad Instellingen
   * Wijzig het aantal kleuren.</translation>
    </message>
    <message>
        <source>Scribbix is not properly installed.  Please re-install it.</source>
        <comment>67</comment>
        <translation>Scribbix is niet goed geïnstalleerd.  Installeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pen... Functions</source>
        <comment>68</comment>
        <translation>Pen...-functies</translation>
    </message>
</context>
<context>
    <name>Compile Errors</name>
    <message>
        <source>a LOCAL statement must specify at least one local variable</source>
        <comment>2</comment>
        <translation>een LOCAL-opdracht moet minstens één lokale variabele noemen</translation>
    </message>
    <message>
        <source>The Library file does not exist.</source>
        <comment>3</comment>
        <translation>Het bibliotheekbestand bestaat niet.</translation>
    </message>
    <message>
        <source>The Library command has a bad or missing library name.</source>
        <comment>4</comment>
        <translation>De Library-opdracht heeft een onjuiste of ontbrekende bibliotheeknaam.</translation>
    </message>
    <message>
        <source>The library has errors.  Open the file and Run it to see what's wrong.</source>
        <comment>5</comment>
        <translation>De bibliotheek bevat fouten.  Open het bestand en voer het uit om te zien wat er mis is.</translation>
    </message>
    <message>
        <source>The library has non-function stuff.  A library file can have only function definitions and Library statements.</source>
        <comment>6</comment>
        <translation>De bibliotheek bevat meer dan functies.  Een bibliotheekbestand mag alleen functiedefinities en Library-opdrachten bevatten.</translation>
    </message>
    <message>
        <source>Illegal Function declaration...</source>
        <comment>8</comment>
        <translation>Ongeldige Function-declaratie...</translation>
    </message>
    <message>
        <source>Illegal Function declaration -- the argument list is missing.  For example, the following are legal Function declarations:

   Function myFunc(size)

   Function anotherFunc()</source>
        <comment>9</comment>
        <translation>Ongeldige Function-declaratie -- de lijst met argumenten ontbreekt.  Dit zijn bijvoorbeeld geldige Function-declaraties:

   Function myFunc(size)

   Function anotherFunc()</translation>
    </message>
    <message>
        <source>A compound statement must have at least one following statement which is indented to the right relative to it. 

BAD:                      GOOD:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</source>
        <comment>10</comment>
        <translation>Op een samengestelde opdracht moet minstens één opdracht volgen die verder naar rechts inspringt. 

FOUT:                     GOED:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</translation>
    </message>
    <message>
        <source>Illegal argument in the Function declaration.  All arguments must be names of variables (e.g. "X"), or indirect names (e.g. "*X") -- they must not have operators (e.g. "X+1") and must not be constants (e.g. "12")...</source>
        <comment>11</comment>
        <translation>Ongeldig argument in de Function-declaratie.  Alle argumenten moeten namen van variabelen zijn (bijv. "X") of indirecte namen (bijv. "*X") -- zonder operatoren (bijv. "X+1") en geen constanten (bijv. "12")...</translation>
    </message>
    <message>
        <source>A Library command cannot be a part of a function...</source>
        <comment>12</comment>
        <translation>Een Library-opdracht mag geen deel van een functie zijn...</translation>
    </message>
    <message>
        <source>A new Function cannot start inside another Function...</source>
        <comment>13</comment>
        <translation>Een nieuwe Function mag niet binnen een andere Function beginnen...</translation>
    </message>
    <message>
        <source>Illegal argument to the LOCAL statement.  The only acceptable arguments are simple variables (e.g. X), or assignments to simple variables (e.g. X=1).</source>
        <comment>14</comment>
        <translation>Ongeldig argument bij de LOCAL-opdracht.  Alleen eenvoudige variabelen (bijv. X) of toekenningen aan eenvoudige variabelen (bijv. X=1) zijn toegestaan.</translation>
    </message>
    <message>
        <source>cannot handle this  LONG  line</source>
        <comment>15</comment>
        <translation>deze  LANGE  regel is te veel</translation>
    </message>
    <message>
        <source>cannot understand the statement.  If it's an assignment statement, the assignment can only be to a variable, to a list element or to an associative array element</source>
        <comment>16</comment>
        <translation>de opdracht is niet te begrijpen.  Als het een toekenning is, kan die alleen aan een variabele, een lijstelement of een element van een associatieve array zijn</translation>
    </message>
    <message>
        <source>The statement ended a bit too soon -- e.g. in "A = X +" there is a missing expression to the right of the plus sign.</source>
        <comment>17</comment>
        <translation>De opdracht houdt te vroeg op -- bijv. in "A = X +" ontbreekt een expressie rechts van het plusteken.</translation>
    </message>
    <message>
        <source>Did you mean "%s", or "%s", or maybe something else?</source>
        <comment>18</comment>
        <translation>Bedoelde u "%s", of "%s", of misschien iets anders?</translation>
    </message>
    <message>
        <source>cannot understand "%s".</source>
        <comment>19</comment>
        <translation>"%s" is niet te begrijpen.</translation>
    </message>
    <message>
        <source>the "%s" command cannot have %d arguments.</source>
        <comment>20</comment>
        <translation>de opdracht "%s" kan geen %d argumenten hebben.</translation>
    </message>
    <message>
        <source>The built-in function '%s' requires %d parameters, but you specified %d.</source>
        <comment>21</comment>
        <translation>De ingebouwde functie '%s' vraagt %d parameters, maar u gaf er %d.</translation>
    </message>
    <message>
        <source>a string starts with a double-quote, but does not end with one.</source>
        <comment>22</comment>
        <translation>een string begint met een aanhalingsteken, maar eindigt er niet mee.</translation>
    </message>
    <message>
        <source>the number is FAR too long.</source>
        <comment>23</comment>
        <translation>het getal is VEEL te lang.</translation>
    </message>
    <message>
        <source>could not make sense of the line</source>
        <comment>24</comment>
        <translation>de regel is niet te volgen</translation>
    </message>
    <message>
        <source>could not understand the line</source>
        <comment>25</comment>
        <translation>de regel is niet te begrijpen</translation>
    </message>
    <message>
        <source>the expression is too complicated.</source>
        <comment>26</comment>
        <translation>de expressie is te ingewikkeld.</translation>
    </message>
    <message>
        <source>the parentheses are not balanced.</source>
        <comment>27</comment>
        <translation>de haakjes kloppen niet.</translation>
    </message>
    <message>
        <source>a '(' has no matching ')'</source>
        <comment>28</comment>
        <translation>bij een '(' hoort geen ')'</translation>
    </message>
    <message>
        <source>a ')' has no corresponding '('</source>
        <comment>29</comment>
        <translation>bij een ')' hoort geen '('</translation>
    </message>
    <message>
        <source>illegal associative array use</source>
        <comment>30</comment>
        <translation>ongeldig gebruik van een associatieve array</translation>
    </message>
    <message>
        <source>a '[' has no matching ']'</source>
        <comment>31</comment>
        <translation>bij een '[' hoort geen ']'</translation>
    </message>
    <message>
        <source>the square braces are not closed</source>
        <comment>32</comment>
        <translation>de vierkante haken zijn niet gesloten</translation>
    </message>
    <message>
        <source>a ']' has no corresponding '['</source>
        <comment>33</comment>
        <translation>bij een ']' hoort geen '['</translation>
    </message>
    <message>
        <source>cannot understand this expression.</source>
        <comment>34</comment>
        <translation>deze expressie is niet te begrijpen.</translation>
    </message>
    <message>
        <source>the expression is too mind boggling for Scribbix.</source>
        <comment>35</comment>
        <translation>de expressie is zelfs voor Scribbix te ingewikkeld.</translation>
    </message>
    <message>
        <source>bad function call.</source>
        <comment>36</comment>
        <translation>onjuiste functieaanroep.</translation>
    </message>
    <message>
        <source>function "%s" was never defined</source>
        <comment>37</comment>
        <translation>de functie "%s" is nooit gedefinieerd</translation>
    </message>
    <message>
        <source>bad argument: an operator is missing (e.g. "1 2" instead of "1+2" etc.).</source>
        <comment>38</comment>
        <translation>onjuist argument: er ontbreekt een operator (bijv. "1 2" in plaats van "1+2" enz.).</translation>
    </message>
    <message>
        <source>bad argument: an operand is missing (e.g. "1 *" instead of "1 * 8" etc.)</source>
        <comment>39</comment>
        <translation>onjuist argument: er ontbreekt een operand (bijv. "1 *" in plaats van "1 * 8" enz.)</translation>
    </message>
    <message>
        <source>a "%s" statement is a compound statement, and it cannot be on the same line as another compound statement.  Put it in a separate line.</source>
        <comment>40</comment>
        <translation>een "%s"-opdracht is een samengestelde opdracht en mag niet op dezelfde regel staan als een andere samengestelde opdracht.  Zet haar op een eigen regel.</translation>
    </message>
    <message>
        <source>too many continuation lines -- %d is the limit, and it seems reasonable enough...</source>
        <comment>41</comment>
        <translation>te veel vervolgregels -- %d is de grens, en dat lijkt redelijk genoeg...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many decimal points...</source>
        <comment>42</comment>
        <translation>"%s" is niet te begrijpen -- het lijkt een getal met te veel decimale punten...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with a decimal point in the exponent.  The exponent must not have a decimal point.</source>
        <comment>43</comment>
        <translation>"%s" is niet te begrijpen -- het lijkt een getal met een decimale punt in de exponent.  De exponent mag geen decimale punt hebben.</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many 'E' characters ...</source>
        <comment>44</comment>
        <translation>"%s" is niet te begrijpen -- het lijkt een getal met te veel 'E'-tekens ...</translation>
    </message>
    <message>
        <source>the number "%s" ends with a letter</source>
        <comment>45</comment>
        <translation>het getal "%s" eindigt op een letter</translation>
    </message>
    <message>
        <source>a '}' has no corresponding '{'</source>
        <comment>46</comment>
        <translation>bij een '}' hoort geen '{'</translation>
    </message>
    <message>
        <source>illegal use of a list</source>
        <comment>47</comment>
        <translation>ongeldig gebruik van een lijst</translation>
    </message>
    <message>
        <source>a '{' has no corresponding '}'</source>
        <comment>48</comment>
        <translation>bij een '{' hoort geen '}'</translation>
    </message>
    <message>
        <source>this statement began as an assignment statement to a list element, but it did not end as such</source>
        <comment>49</comment>
        <translation>deze opdracht begon als toekenning aan een lijstelement, maar eindigde niet zo</translation>
    </message>
    <message>
        <source>there is an odd number of '|' characters in the string.  The number must even (or zero).  If you want to use literal '|', precede them with '\'</source>
        <comment>50</comment>
        <translation>de string bevat een oneven aantal '|'-tekens.  Het aantal moet even (of nul) zijn.  Wilt u een letterlijke '|', zet er dan '\' voor</translation>
    </message>
    <message>
        <source>there are too many '|' characters in the string serving as expression evaluators.  If you want to use literal '|', precede them with '\'</source>
        <comment>51</comment>
        <translation>de string bevat te veel '|'-tekens die expressies omsluiten.  Wilt u een letterlijke '|', zet er dan '\' voor</translation>
    </message>
    <message>
        <source>there is an extra comma, or missing stuff between commas.  For example, 'GOTO ,2,3' has something missing before the comma, and 'GOTO 1,,2,3' has an extra comma</source>
        <comment>52</comment>
        <translation>er staat een komma te veel, of er ontbreekt iets tussen komma's.  Zo ontbreekt in 'GOTO ,2,3' iets vóór de komma, en heeft 'GOTO 1,,2,3' een komma te veel</translation>
    </message>
    <message>
        <source>a list element index cannot be null -- put something inside the square braces</source>
        <comment>53</comment>
        <translation>de index van een lijstelement mag niet leeg zijn -- zet iets tussen de vierkante haken</translation>
    </message>
    <message>
        <source>an associative array index cannot be null -- put something inside the curly braces</source>
        <comment>54</comment>
        <translation>de index van een associatieve array mag niet leeg zijn -- zet iets tussen de accolades</translation>
    </message>
    <message>
        <source>illegal comma in an index of an associative array element.  The index should be a single expression</source>
        <comment>56</comment>
        <translation>ongeldige komma in de index van een element van een associatieve array.  De index moet één expressie zijn</translation>
    </message>
    <message>
        <source>illegal use of curly braces '{' and '}'.  Curly braces can only be used as an index into an associative array</source>
        <comment>57</comment>
        <translation>ongeldig gebruik van de accolades '{' en '}'.  Accolades mogen alleen een index in een associatieve array omsluiten</translation>
    </message>
    <message>
        <source>illegal use of a comma</source>
        <comment>58</comment>
        <translation>ongeldig gebruik van een komma</translation>
    </message>
    <message>
        <source>illegal use of parentheses after a list element of an associative array element</source>
        <comment>59</comment>
        <translation>ongeldig gebruik van haakjes na een lijstelement van een element van een associatieve array</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number in scientific notation but without an exponent</source>
        <comment>60</comment>
        <translation>"%s" is niet te begrijpen -- het lijkt een getal in wetenschappelijke notatie, maar zonder exponent</translation>
    </message>
    <message>
        <source>you cannot re-define a built-in function.  Use a different name (or maybe, by luck, the built-in function does what you want...)</source>
        <comment>61</comment>
        <translation>u kunt een ingebouwde functie niet opnieuw definiëren.  Kies een andere naam (of misschien doet de ingebouwde functie toevallig al wat u wilt...)</translation>
    </message>
    <message>
        <source>this statement contains a division by zero (e.g. A/(6-2*3) is illegal because it is illegal to divide by zero)</source>
        <comment>62</comment>
        <translation>deze opdracht bevat een deling door nul (bijv. A/(6-2*3) mag niet, omdat delen door nul niet mag)</translation>
    </message>
</context>
<context>
    <name>Run Time Errors</name>
    <message>
        <source>The error was detected while executing code in exec():
%s</source>
        <comment>1</comment>
        <translation>De fout trad op bij het uitvoeren van code in exec():
%s</translation>
    </message>
    <message>
        <source>The error was found in code created at run-time (and compiled by exec()).</source>
        <comment>2</comment>
        <translation>De fout zit in code die tijdens de uitvoering is gemaakt (en door exec() is gecompileerd).</translation>
    </message>
    <message>
        <source>a name of a variable was expected here, but something else was found</source>
        <comment>3</comment>
        <translation>hier werd de naam van een variabele verwacht, maar er staat iets anders</translation>
    </message>
    <message>
        <source>there is some illegal stuff to the right of the "=" sign</source>
        <comment>4</comment>
        <translation>rechts van het "="-teken staat iets ongeldigs</translation>
    </message>
    <message>
        <source>a comma is illegal in this context</source>
        <comment>5</comment>
        <translation>een komma is hier niet toegestaan</translation>
    </message>
    <message>
        <source>a Return statement is not legal outside of a Function</source>
        <comment>6</comment>
        <translation>een Return-opdracht is buiten een Function niet toegestaan</translation>
    </message>
    <message>
        <source>the PICTURE statement's second argument, if used, must be either 0 (do not re-define if already defined) or 1 (always re-define the picture).</source>
        <comment>7</comment>
        <translation>het tweede argument van de PICTURE-opdracht moet, als het gebruikt wordt, 0 zijn (niet opnieuw definiëren als al gedefinieerd) of 1 (de afbeelding altijd opnieuw definiëren).</translation>
    </message>
    <message>
        <source>a Picture definition can not be nested inside another Picture definition</source>
        <comment>8</comment>
        <translation>een Picture-definitie mag niet binnen een andere Picture-definitie staan</translation>
    </message>
    <message>
        <source>a Picture definition can not be start inside a Fill</source>
        <comment>9</comment>
        <translation>een Picture-definitie mag niet binnen een Fill beginnen</translation>
    </message>
    <message>
        <source>a Picture cannot be defined while another Picture is being moved</source>
        <comment>10</comment>
        <translation>een Picture kan niet worden gedefinieerd terwijl een andere Picture beweegt</translation>
    </message>
    <message>
        <source>the Pen command requires arguments of the form name=value, e.g. speed=100</source>
        <comment>11</comment>
        <translation>de Pen-opdracht vraagt argumenten van de vorm naam=waarde, bijv. speed=100</translation>
    </message>
    <message>
        <source>the animation's speed or duration parameters must be greater than zero </source>
        <comment>12</comment>
        <translation>de snelheid en de duur van de animatie moeten groter dan nul zijn </translation>
    </message>
    <message>
        <source>the name=, copy= or picture= options of the Pen command cannot be used while defining a picture or doing a Fill</source>
        <comment>13</comment>
        <translation>de opties name=, copy= en picture= van de Pen-opdracht kunnen niet worden gebruikt tijdens het definiëren van een afbeelding of een Fill</translation>
    </message>
    <message>
        <source>a name of a picture can be a number, but this number is a bit too high</source>
        <comment>14</comment>
        <translation>de naam van een afbeelding mag een getal zijn, maar dit getal is wat te groot</translation>
    </message>
    <message>
        <source>Picture "%s" was never defined</source>
        <comment>15</comment>
        <translation>de afbeelding "%s" is nooit gedefinieerd</translation>
    </message>
    <message>
        <source>illegal 'above' argument.  The argument can be 0 (move under the background), or 1 (move above)</source>
        <comment>16</comment>
        <translation>ongeldig argument 'above'.  Het kan 0 zijn (onder de achtergrond bewegen) of 1 (erboven bewegen)</translation>
    </message>
    <message>
        <source>illegal 'trail' argument.  The argument can be 0 (no trail), 1 (pen mode), or 2 (smear mode)</source>
        <comment>17</comment>
        <translation>ongeldig argument 'trail'.  Het kan 0 zijn (geen spoor), 1 (penmodus) of 2 (veegmodus)</translation>
    </message>
    <message>
        <source>illegal 'end' argument.  The argument can be 0 (erase @end), 1 (leave), or 2 (leave a copy)</source>
        <comment>18</comment>
        <translation>ongeldig argument 'end'.  Het kan 0 zijn (aan het eind wissen), 1 (laten staan) of 2 (een kopie achterlaten)</translation>
    </message>
    <message>
        <source>illegal fontsize=%.0f; must be greater than 5</source>
        <comment>19</comment>
        <translation>ongeldige fontsize=%.0f; moet groter dan 5 zijn</translation>
    </message>
    <message>
        <source>the fontstyle parameter cannot be numeric.   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>20</comment>
        <translation>de parameter fontstyle mag geen getal zijn.   Met de opdracht Font Style in het menu Extra kunt u een geldige string invoegen</translation>
    </message>
    <message>
        <source>illegal fontstyle "%s".   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>21</comment>
        <translation>ongeldige fontstyle "%s".   Met de opdracht Font Style in het menu Extra kunt u een geldige string invoegen</translation>
    </message>
    <message>
        <source>the fontname parameter cannot be numeric.   Try using the Font Name command in the Tools menu to insert a legal string</source>
        <comment>22</comment>
        <translation>de parameter fontname mag geen getal zijn.   Probeer de opdracht Font Name in het menu Extra om een geldige string in te voegen</translation>
    </message>
    <message>
        <source>errors related to font name "%s".   Either the font does not exist, or the requested size/style cannot be created</source>
        <comment>23</comment>
        <translation>fouten met het lettertype "%s".   Het lettertype bestaat niet, of de gevraagde grootte of stijl kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>could not understand "%s=..."</source>
        <comment>24</comment>
        <translation>"%s=..." is niet te begrijpen</translation>
    </message>
    <message>
        <source>if you use four arguments in a Repeat statement, then the first argument must be a name of a variable.  For example,
   Repeat i, 0, 100, 2</source>
        <comment>25</comment>
        <translation>als een Repeat-opdracht vier argumenten heeft, moet het eerste de naam van een variabele zijn.  Bijvoorbeeld:
   Repeat i, 0, 100, 2</translation>
    </message>
    <message>
        <source>Repeat cannot be executed zero times</source>
        <comment>26</comment>
        <translation>Repeat kan niet nul keer worden uitgevoerd</translation>
    </message>
    <message>
        <source>Repeat's step size cannot be zero</source>
        <comment>27</comment>
        <translation>de stapgrootte van Repeat mag niet nul zijn</translation>
    </message>
    <message>
        <source>(obsolete msg)</source>
        <comment>28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you cannot start a Fill while moving a picture in move="below" mode, because filled regions are always displayed above the background</source>
        <comment>29</comment>
        <translation>u kunt geen Fill beginnen terwijl een afbeelding in de modus move="below" beweegt, want gevulde vlakken staan altijd boven de achtergrond</translation>
    </message>
    <message>
        <source>you cannot start a new Fill before the current Fill is done</source>
        <comment>30</comment>
        <translation>u kunt geen nieuwe Fill beginnen voordat de huidige Fill klaar is</translation>
    </message>
    <message>
        <source>an illegal Fill pattern %d was used</source>
        <comment>31</comment>
        <translation>er is een ongeldig Fill-patroon %d gebruikt</translation>
    </message>
    <message>
        <source>a Return was executed inside a Fill block - you cannot not do that because it leaves the filled region in an undefined state</source>
        <comment>32</comment>
        <translation>er is een Return uitgevoerd binnen een Fill-blok - dat kan niet, want het gevulde vlak blijft dan in een onbepaalde toestand</translation>
    </message>
    <message>
        <source>the Sound statement's second argument, if used, must be either 1 (wait) or 0 (no wait).</source>
        <comment>33</comment>
        <translation>het tweede argument van de Sound-opdracht moet, als het gebruikt wordt, 1 zijn (wachten) of 0 (niet wachten).</translation>
    </message>
    <message>
        <source>sound "%s" does not exist.  For a list of available sounds, use Sounds &amp;&amp; Pictures command from the Tools menu</source>
        <comment>34</comment>
        <translation>het geluid "%s" bestaat niet.  Een lijst van beschikbare geluiden geeft de opdracht Geluiden &amp;&amp; afbeeldingen in het menu Extra</translation>
    </message>
    <message>
        <source>an Else or ElsIf statement has no corresponding If</source>
        <comment>35</comment>
        <translation>bij een Else- of ElsIf-opdracht hoort geen If</translation>
    </message>
    <message>
        <source>variable '%s' is undefined -- it was never assigned a value</source>
        <comment>36</comment>
        <translation>de variabele '%s' is niet gedefinieerd -- er is nooit een waarde aan toegekend</translation>
    </message>
    <message>
        <source>the function call could not be completed, bacause of a %s</source>
        <comment>37</comment>
        <translation>de functieaanroep kon niet worden voltooid, vanwege: %s</translation>
    </message>
    <message>
        <source>division by zero</source>
        <comment>38</comment>
        <translation>deling door nul</translation>
    </message>
    <message>
        <source>negative argument to the sqrt function</source>
        <comment>39</comment>
        <translation>negatief argument voor de functie sqrt</translation>
    </message>
    <message>
        <source>you cannot change the pen to a picture when allowing more then one graphics windows.  You can fix that by checking the box in the Preferences menu</source>
        <comment>40</comment>
        <translation>u kunt de pen niet in een afbeelding veranderen als meer dan één grafisch venster is toegestaan.  Vink het vakje in het menu Voorkeuren aan om dat op te lossen</translation>
    </message>
    <message>
        <source>the argument of %s() must be between -1 and 1</source>
        <comment>41</comment>
        <translation>het argument van %s() moet tussen -1 en 1 liggen</translation>
    </message>
    <message>
        <source>the argument of ascii() must be a string with exactly one charcter</source>
        <comment>42</comment>
        <translation>het argument van ascii() moet een string van precies één teken zijn</translation>
    </message>
    <message>
        <source>the argument of char() must be between 0 and 255</source>
        <comment>43</comment>
        <translation>het argument van char() moet tussen 0 en 255 liggen</translation>
    </message>
    <message>
        <source>substr's second and third arguments must not be negative</source>
        <comment>44</comment>
        <translation>het tweede en derde argument van substr mogen niet negatief zijn</translation>
    </message>
    <message>
        <source>the circle's radius is too small</source>
        <comment>45</comment>
        <translation>de straal van de cirkel is te klein</translation>
    </message>
    <message>
        <source>Repeat loop limit (%ld iterations) was reached.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>46</comment>
        <translation>de grens voor Repeat-lussen (%ld herhalingen) is bereikt.  De grens kan worden gewijzigd of opgeheven met de opdracht Voorkeuren in het menu Bestand</translation>
    </message>
    <message>
        <source>the 'name' argument, if used, must be the first argument in the Pen comman.</source>
        <comment>47</comment>
        <translation>het argument 'name' moet, als het gebruikt wordt, het eerste argument van de Pen-opdracht zijn.</translation>
    </message>
    <message>
        <source>the Pause argument must be positive</source>
        <comment>48</comment>
        <translation>het argument van Pause moet positief zijn</translation>
    </message>
    <message>
        <source>an element of an associative array is undefined -- it was never assigned a value.  Check the value of the index in {..}</source>
        <comment>49</comment>
        <translation>een element van een associatieve array is niet gedefinieerd -- er is nooit een waarde aan toegekend.  Controleer de waarde van de index in {..}</translation>
    </message>
    <message>
        <source>the width of the ask() input field is too small.  Use a value wide enough to hold the reply to ask()</source>
        <comment>50</comment>
        <translation>het invoerveld van ask() is te smal.  Gebruik een waarde die breed genoeg is voor het antwoord op ask()</translation>
    </message>
    <message>
        <source>it is illegal to have a null ("") name of a picture.  A picture must have a name which is between 1 and 127 characters long</source>
        <comment>51</comment>
        <translation>een afbeelding mag geen lege ("") naam hebben.  De naam van een afbeelding moet 1 tot 127 tekens lang zijn</translation>
    </message>
    <message>
        <source>the Picture's name is too long.  It must be between 1 and 127 characters long</source>
        <comment>52</comment>
        <translation>de naam van de afbeelding is te lang.  Hij moet 1 tot 127 tekens lang zijn</translation>
    </message>
    <message>
        <source>you cannot execute CURVE while the previous CURVE is still running</source>
        <comment>53</comment>
        <translation>u kunt CURVE niet uitvoeren zolang de vorige CURVE nog loopt</translation>
    </message>
    <message>
        <source>function "%s" was called with more parameters than are defined in the Function statement</source>
        <comment>54</comment>
        <translation>de functie "%s" is aangeroepen met meer parameters dan de Function-opdracht definieert</translation>
    </message>
    <message>
        <source>call nesting limit (%ld nested calls) was reached when %s() was called.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>55</comment>
        <translation>de grens voor geneste aanroepen (%ld aanroepen) is bereikt bij het aanroepen van %s().  De grens kan worden gewijzigd of opgeheven met de opdracht Voorkeuren in het menu Bestand</translation>
    </message>
    <message>
        <source>the seq() function call is illegal in this context.  Use it only with the 'picture' mode of the Pen command</source>
        <comment>56</comment>
        <translation>de aanroep van seq() is hier niet toegestaan.  Gebruik hem alleen met de modus 'picture' van de Pen-opdracht</translation>
    </message>
    <message>
        <source>illegal parameter to the defined() function.  Use only a single variable, e.g. defined(A)</source>
        <comment>57</comment>
        <translation>ongeldige parameter voor de functie defined().  Gebruik alleen één variabele, bijv. defined(A)</translation>
    </message>
    <message>
        <source>sound "%s" cannot be played, probably because it is not a sampled sound (status=%d).  Playing other sounds is OK, though </source>
        <comment>58</comment>
        <translation>het geluid "%s" kan niet worden afgespeeld, waarschijnlijk omdat het geen gesampled geluid is (status=%d).  Andere geluiden afspelen gaat wel </translation>
    </message>
    <message>
        <source>sound "%s" cannot be played (status=%d)</source>
        <comment>59</comment>
        <translation>het geluid "%s" kan niet worden afgespeeld (status=%d)</translation>
    </message>
    <message>
        <source>The "Local" statement can only be used inside a Function</source>
        <comment>60</comment>
        <translation>De opdracht "Local" kan alleen binnen een Function worden gebruikt</translation>
    </message>
    <message>
        <source>Picture "%s" is a multi-frame picture, and therefore cannot be used for drawing the background.  Only single-frame picture can be used in the CLEAR statement</source>
        <comment>61</comment>
        <translation>De afbeelding "%s" heeft meerdere beelden en kan daarom niet als achtergrond worden getekend.  In de CLEAR-opdracht kunnen alleen afbeeldingen met één beeld worden gebruikt</translation>
    </message>
    <message>
        <source>a single-frame picture cannot have '(' character in the name</source>
        <comment>62</comment>
        <translation>een afbeelding met één beeld mag geen '(' in de naam hebben</translation>
    </message>
    <message>
        <source>The multi-frame sequence for direction %d contains gaps, and thus cannot be used.  An example of a frame gap is a sequence with frames #1 and #3, with no frame #2</source>
        <comment>63</comment>
        <translation>De reeks beelden voor richting %d heeft gaten en kan daarom niet worden gebruikt.  Een gat is bijvoorbeeld een reeks met beeld #1 en #3, maar zonder #2</translation>
    </message>
    <message>
        <source>"%s" is an illegal name for a picture (illegal both for a single-frame and for a multi-frame picture)</source>
        <comment>64</comment>
        <translation>"%s" is geen geldige naam voor een afbeelding (niet voor één beeld en niet voor meerdere beelden)</translation>
    </message>
    <message>
        <source>illegal "draw" argument.  Use either draw="yes" or draw="no"</source>
        <comment>65</comment>
        <translation>ongeldig argument "draw".  Gebruik draw="yes" of draw="no"</translation>
    </message>
    <message>
        <source>argument form "*%s" denotes indirection (call by name).  The only legal use of this form is in the argument list of a Function statement</source>
        <comment>66</comment>
        <translation>de argumentvorm "*%s" betekent indirectie (aanroep via de naam).  Deze vorm mag alleen in de lijst met argumenten van een Function-opdracht staan</translation>
    </message>
    <message>
        <source>the function's argument "*%s" cannot be bound to a corresponding parameter in the function's call: either the parameter is missing, or it is not a simple variable</source>
        <comment>67</comment>
        <translation>het argument "*%s" van de functie kan niet worden gekoppeld aan een parameter van de aanroep: de parameter ontbreekt, of hij is geen eenvoudige variabele</translation>
    </message>
    <message>
        <source>Scribbix ran out of stack space.  This typically happens when function call nesting (currently at %d levels) is too deep</source>
        <comment>68</comment>
        <translation>Scribbix heeft geen stapelruimte meer.  Dat gebeurt meestal als functieaanroepen te diep genest zijn (nu %d niveaus)</translation>
    </message>
    <message>
        <source>an associative array '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>69</comment>
        <translation>de associatieve array '%s' heeft een lijst als index.  Alleen een string of een getal kan als index dienen</translation>
    </message>
    <message>
        <source>a list cannot appear in any expression other than list concatenation (e.g. 'List1 . List2')</source>
        <comment>70</comment>
        <translation>een lijst mag alleen voorkomen in het aaneenschakelen van lijsten (bijv. 'List1 . List2')</translation>
    </message>
    <message>
        <source>a list '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>71</comment>
        <translation>de lijst '%s' heeft een lijst als index.  Alleen een string of een getal kan als index dienen</translation>
    </message>
    <message>
        <source>the index of list '%s' is either too big (greater than 16777216) or is negative</source>
        <comment>72</comment>
        <translation>de index van de lijst '%s' is te groot (groter dan 16777216) of negatief</translation>
    </message>
    <message>
        <source>an associative array '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>73</comment>
        <translation>de associatieve array '%s' heeft een associatieve array als index.  Alleen een string of een getal kan als index dienen</translation>
    </message>
    <message>
        <source>an associative array cannot appear in an expression that has any operators</source>
        <comment>74</comment>
        <translation>een associatieve array mag niet voorkomen in een expressie met operatoren</translation>
    </message>
    <message>
        <source>a list '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>75</comment>
        <translation>de lijst '%s' heeft een associatieve array als index.  Alleen een string of een getal kan als index dienen</translation>
    </message>
    <message>
        <source>argument *'%s' of function '%s' is an indirect argument, and thus must have a corresponding argument in the call.  But it doesn't</source>
        <comment>76</comment>
        <translation>het argument *'%s' van de functie '%s' is indirect en heeft dus een bijbehorend argument in de aanroep nodig.  Dat ontbreekt</translation>
    </message>
    <message>
        <source>an element of a list is undefined -- it was never assigned a value.  Check the value of the index in [..]</source>
        <comment>77</comment>
        <translation>een element van een lijst is niet gedefinieerd -- er is nooit een waarde aan toegekend.  Controleer de waarde van de index in [..]</translation>
    </message>
    <message>
        <source>a BREAK statement must be inside a REPEAT statement -- it has no meaning outside a REPEAT</source>
        <comment>78</comment>
        <translation>een BREAK-opdracht moet binnen een REPEAT-opdracht staan -- buiten een REPEAT heeft ze geen betekenis</translation>
    </message>
    <message>
        <source>the first parameter of the built-in function %s should be a list</source>
        <comment>79</comment>
        <translation>de eerste parameter van de ingebouwde functie %s moet een lijst zijn</translation>
    </message>
    <message>
        <source>the first parameter of the %s function should be an associative array</source>
        <comment>80</comment>
        <translation>de eerste parameter van de functie %s moet een associatieve array zijn</translation>
    </message>
    <message>
        <source>the argument to %s() is an empty list.  The function can only work on lists of one or more elements</source>
        <comment>81</comment>
        <translation>het argument van %s() is een lege lijst.  De functie werkt alleen met lijsten van één of meer elementen</translation>
    </message>
    <message>
        <source>the argument to %s() is a literal list.  The function can only work on a list stored in a variable</source>
        <comment>82</comment>
        <translation>het argument van %s() is een letterlijke lijst.  De functie werkt alleen met een lijst die in een variabele staat</translation>
    </message>
    <message>
        <source>the second argument of sublist() is out of range.  It must be a legal index number for the list specified;  The list has %ld elements</source>
        <comment>83</comment>
        <translation>het tweede argument van sublist() valt buiten het bereik.  Het moet een geldige index van de opgegeven lijst zijn;  de lijst heeft %ld elementen</translation>
    </message>
    <message>
        <source>the third argument of sublist() is negative.  It specifies the length of the sublist, and cannot be negative.</source>
        <comment>84</comment>
        <translation>het derde argument van sublist() is negatief.  Het geeft de lengte van de deellijst en mag niet negatief zijn.</translation>
    </message>
    <message>
        <source>illegal argument in type() -- the argument should be a simple variable (e.g. X), or a list/array element (e.g. L[2] or A{"z"})</source>
        <comment>85</comment>
        <translation>ongeldig argument in type() -- het moet een eenvoudige variabele zijn (bijv. X) of een element van een lijst of array (bijv. L[2] of A{"z"})</translation>
    </message>
    <message>
        <source>a color can be specified either by three R,G,B numeric arguments, or by a list with three R,G,B elements</source>
        <comment>86</comment>
        <translation>een kleur wordt opgegeven met drie getallen R,G,B of met een lijst van drie elementen R,G,B</translation>
    </message>
    <message>
        <source>the specified list has %d elements;  expecting a list with three R,B,G elements</source>
        <comment>87</comment>
        <translation>de opgegeven lijst heeft %d elementen;  verwacht wordt een lijst met drie elementen R,G,B</translation>
    </message>
    <message>
        <source>the R,G,B colors must each be specified by a number in the range 0 to 1</source>
        <comment>88</comment>
        <translation>de kleuren R,G,B moeten elk worden opgegeven met een getal van 0 tot 1</translation>
    </message>
    <message>
        <source>element [%d] of the list cannot be evaluated to a number</source>
        <comment>89</comment>
        <translation>het element [%d] van de lijst levert geen getal op</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has a zero-length line; for example, "x x\n x \n" has three lines, the third being zero-length.</source>
        <comment>90</comment>
        <translation>de string die het FILL-patroon opgeeft heeft een lege regel; zo heeft "x x\n x \n" drie regels, waarvan de derde leeg is.</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern must have lines of equal length;  however, the first line had %d characters, while line #%d had %d characters</source>
        <comment>91</comment>
        <translation>de regels van de string die het FILL-patroon opgeeft moeten even lang zijn;  de eerste regel had echter %d tekens, en regel #%d had er %d</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has n lines, each with m characters.  The legal values of n and m are 1, 2, 4, or 8.  The specified string had n=%d and m=%d</source>
        <comment>92</comment>
        <translation>de string die het FILL-patroon opgeeft heeft n regels van elk m tekens.  Toegestaan voor n en m zijn 1, 2, 4 of 8.  De opgegeven string had n=%d en m=%d</translation>
    </message>
    <message>
        <source>the first argument of form() must be a string, serving as the header of the form</source>
        <comment>93</comment>
        <translation>het eerste argument van form() moet een string zijn; die dient als kop van het formulier</translation>
    </message>
    <message>
        <source>the second argument of form() must be a list with one to five elements, each must be a string or a number</source>
        <comment>94</comment>
        <translation>het tweede argument van form() moet een lijst van één tot vijf elementen zijn, elk een string of een getal</translation>
    </message>
    <message>
        <source>Currently CURVE does not support the trail=1 pen mode</source>
        <comment>95</comment>
        <translation>CURVE ondersteunt de penmodus trail=1 op dit moment niet</translation>
    </message>
    <message>
        <source>pen "%s", specified in the copy= argument, does not exist</source>
        <comment>96</comment>
        <translation>de pen "%s", genoemd in het argument copy=, bestaat niet</translation>
    </message>
    <message>
        <source>the copy= option of the PEN command cannot be used at this point.  Typically this error occures when this pen or the copied pen ("%s") is in the middle of a FILL operation.</source>
        <comment>97</comment>
        <translation>de optie copy= van de PEN-opdracht kan hier niet worden gebruikt.  Deze fout treedt meestal op als deze pen of de gekopieerde pen ("%s") midden in een FILL zit.</translation>
    </message>
    <message>
        <source>element [%d] in the list (the second argument of join()) is neither a string nor a number. </source>
        <comment>98</comment>
        <translation>het element [%d] in de lijst (het tweede argument van join()) is geen string en geen getal. </translation>
    </message>
    <message>
        <source>sorry, this version of Scribbix cannot handle more than %d arguments to the format() or sprintf() built-in functions.</source>
        <comment>99</comment>
        <translation>helaas kan deze versie van Scribbix niet meer dan %d argumenten aan de ingebouwde functies format() of sprintf() doorgeven.</translation>
    </message>
    <message>
        <source>the format specification in format() or sprintf() requires more arguments than the %d that were provided.</source>
        <comment>100</comment>
        <translation>de opmaakspecificatie in format() of sprintf() vraagt meer argumenten dan de %d die zijn gegeven.</translation>
    </message>
    <message>
        <source>illegal '%s' format specification in format() or sprintf()</source>
        <comment>101</comment>
        <translation>ongeldige opmaakspecificatie '%s' in format() of sprintf()</translation>
    </message>
    <message>
        <source>illegal second parameter "%s" in openFile(): only "&gt;", "&gt;&gt;" and "&lt;" can be used.</source>
        <comment>102</comment>
        <translation>ongeldige tweede parameter "%s" in openFile(): alleen "&gt;", "&gt;&gt;" en "&lt;" zijn toegestaan.</translation>
    </message>
    <message>
        <source>file i/o error occured; the requested operation could not be completed.</source>
        <comment>103</comment>
        <translation>er is een invoer/uitvoerfout bij een bestand opgetreden; de gevraagde handeling kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>a file handle argument must be a simple variable, an element of an associative array, or an element of a list.  It cannot be anything else.</source>
        <comment>104</comment>
        <translation>een argument voor een bestandsingang moet een eenvoudige variabele, een element van een associatieve array of een element van een lijst zijn.  Iets anders mag niet.</translation>
    </message>
    <message>
        <source>illegal file handle -- perhaps the associated file is closed, or maybe the file handle was modified since it was set by openFile()</source>
        <comment>105</comment>
        <translation>ongeldige bestandsingang -- misschien is het bestand gesloten, of is de ingang gewijzigd nadat openFile() hem had gezet</translation>
    </message>
    <message>
        <source>the pen's radius parameter must be greater than or equal zero </source>
        <comment>106</comment>
        <translation>de parameter radius van de pen moet groter dan of gelijk aan nul zijn </translation>
    </message>
    <message>
        <source>Scribbix ran out of memory.  This typically happens when a string, a list or an associative array grows without end (it reached %ld MB)</source>
        <comment>107</comment>
        <translation>Scribbix heeft geen geheugen meer.  Dat gebeurt meestal als een string, een lijst of een associatieve array eindeloos groeit (hij bereikte %ld MB)</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld ms</source>
        <comment>108</comment>
        <translation>de evaluatie is gestopt: de expressie rekende na %ld ms nog steeds</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld statements</source>
        <comment>109</comment>
        <translation>de evaluatie is gestopt: de expressie rekende na %ld opdrachten nog steeds</translation>
    </message>
    <message>
        <source>the evaluation was stopped</source>
        <comment>110</comment>
        <translation>de evaluatie is gestopt</translation>
    </message>
</context>
</TS>
