<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Misc</name>
    <message>
        <source>Find:</source>
        <comment>1</comment>
        <translation>Rechercher :</translation>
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
        <translation>aucune image</translation>
    </message>
    <message>
        <source>%d elements list</source>
        <comment>6</comment>
        <translation>liste de %d éléments</translation>
    </message>
    <message>
        <source>%d elements associative array</source>
        <comment>7</comment>
        <translation>tableau associatif de %d éléments</translation>
    </message>
    <message>
        <source>mem avail: %ldk of %ldk</source>
        <comment>8</comment>
        <translation>mémoire libre : %ldk sur %ldk</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Printing</source>
        <comment>9</comment>
        <translation>&lt;%s&gt; Fenêtre d'exécution - Impression</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - R u n n i n g</source>
        <comment>10</comment>
        <translation>&lt;%s&gt; Fenêtre d'exécution - E n   c o u r s</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Stopped</source>
        <comment>11</comment>
        <translation>&lt;%s&gt; Fenêtre d'exécution - Arrêtée</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>12</comment>
        <translation>&lt;%s&gt; Fenêtre d'exécution - Terminée</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>13</comment>
        <translation>&lt;%s&gt; Fenêtre d'exécution - Terminée</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Resizing %d%%</source>
        <comment>14</comment>
        <translation>&lt;%s&gt; Fenêtre d'exécution - Taille %d%%</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Select a bitmap (*.BMP) file</source>
        <comment>1</comment>
        <translation>Choisir un fichier bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>Could not read the selected bitmap file.  Try another.</source>
        <comment>2</comment>
        <translation>Impossible de lire le fichier bitmap choisi.  Essayez-en un autre.</translation>
    </message>
    <message>
        <source>The picture's name cannot be null.</source>
        <comment>3</comment>
        <translation>Le nom de l'image ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This Scribbix file is either damaged, or was saved with a newer version of Scribbix which is not fully compatible with the version of Scribbix which you are using.

Scribbix will try to salvage information and open the file, but note that some information may be lost, and some features of this file might not work.</source>
        <comment>4</comment>
        <translation>Ce fichier Scribbix est soit endommagé, soit enregistré par une version plus récente de Scribbix qui n'est pas entièrement compatible avec la vôtre.

Scribbix va essayer de récupérer les informations et d'ouvrir le fichier, mais certaines informations peuvent être perdues et certaines fonctions de ce fichier peuvent ne pas marcher.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, .WAV and *.BMP files -- it cannot open the requested file or folder.</source>
        <comment>5</comment>
        <translation>Scribbix ne sait traiter que les fichiers *.SX, *.WAV et *.BMP -- il ne peut pas ouvrir le fichier ou le dossier demandé.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, *.WAV and *.BMP files -- it cannot open *.%s files.</source>
        <comment>6</comment>
        <translation>Scribbix ne sait traiter que les fichiers *.SX, *.WAV et *.BMP -- il ne peut pas ouvrir les fichiers *.%s.</translation>
    </message>
    <message>
        <source>The program is already running -- if you want to re-run it now, either wait for it to finish, or abort it.</source>
        <comment>7</comment>
        <translation>Le programme est déjà en cours d'exécution -- pour le relancer maintenant, attendez qu'il se termine ou interrompez-le.</translation>
    </message>
    <message>
        <source>%s (directory=%s)</source>
        <comment>8</comment>
        <translation>%s (dossier=%s)</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains syntax errors, and therefore cannot be used.  Open the file and click GO to find the errors.</source>
        <comment>9</comment>
        <translation>Le fichier de démarrage "_SX_startup.SX" contient des erreurs de syntaxe et ne peut donc pas être utilisé.  Ouvrez le fichier et cliquez sur GO pour trouver les erreurs.</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains executable code.  A startup file must not contain executable code -- it can contain only function definitions.  Open the file and click GO to find the errors.</source>
        <comment>10</comment>
        <translation>Le fichier de démarrage "_SX_startup.SX" contient du code exécutable.  Un fichier de démarrage ne doit pas contenir de code exécutable -- seulement des définitions de fonctions.  Ouvrez le fichier et cliquez sur GO pour trouver les erreurs.</translation>
    </message>
    <message>
        <source>Select a sound (*.WAV) file</source>
        <comment>11</comment>
        <translation>Choisir un fichier son (*.WAV)</translation>
    </message>
    <message>
        <source>bitmap width = %ld</source>
        <comment>12</comment>
        <translation>largeur du bitmap = %ld</translation>
    </message>
    <message>
        <source>bitmap height = %ld</source>
        <comment>13</comment>
        <translation>hauteur du bitmap = %ld</translation>
    </message>
    <message>
        <source>%ld bytes</source>
        <comment>14</comment>
        <translation>%ld octets</translation>
    </message>
    <message>
        <source>(nothing to delete)</source>
        <comment>15</comment>
        <translation>(rien à supprimer)</translation>
    </message>
    <message>
        <source>delete the sound</source>
        <comment>16</comment>
        <translation>supprimer le son</translation>
    </message>
    <message>
        <source>delete the %d selected sounds</source>
        <comment>17</comment>
        <translation>supprimer les %d sons choisis</translation>
    </message>
    <message>
        <source>delete the picture</source>
        <comment>18</comment>
        <translation>supprimer l'image</translation>
    </message>
    <message>
        <source>delete the %d selected pictures</source>
        <comment>19</comment>
        <translation>supprimer les %d images choisies</translation>
    </message>
    <message>
        <source>You are about to delete a sound.  The deletion cannot be un-done.  Delete?</source>
        <comment>20</comment>
        <translation>Vous allez supprimer un son.  La suppression ne peut pas être annulée.  Supprimer ?</translation>
    </message>
    <message>
        <source>You are about to delete %d sounds.  The deletion cannot be un-done.  Delete?</source>
        <comment>21</comment>
        <translation>Vous allez supprimer %d sons.  La suppression ne peut pas être annulée.  Supprimer ?</translation>
    </message>
    <message>
        <source>You are about to delete a picture.  The deletion cannot be un-done.  Delete?</source>
        <comment>22</comment>
        <translation>Vous allez supprimer une image.  La suppression ne peut pas être annulée.  Supprimer ?</translation>
    </message>
    <message>
        <source>You are about to delete %d pictures.  The deletion cannot be un-done.  Delete?</source>
        <comment>23</comment>
        <translation>Vous allez supprimer %d images.  La suppression ne peut pas être annulée.  Supprimer ?</translation>
    </message>
    <message>
        <source>The file is read-only and therefore cannot be modified.  To edit the file, close this window, modify the file's read-only property, and re-open it.</source>
        <comment>24</comment>
        <translation>Le fichier est en lecture seule et ne peut donc pas être modifié.  Pour le modifier, fermez cette fenêtre, retirez la protection en écriture du fichier et rouvrez-le.</translation>
    </message>
    <message>
        <source>You cannot open a file while a Scribbix program is running;  either wait for the program to finish, or stop it and then open the file again.</source>
        <comment>25</comment>
        <translation>Vous ne pouvez pas ouvrir de fichier pendant qu'un programme Scribbix s'exécute ;  attendez que le programme se termine, ou arrêtez-le puis ouvrez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>Execution paused while executing a statement in file "%s".  The file is not currently opened in an Edit window, and Scribbix cannot open a new file while in pause mode.  If you want to debug statements in this file, stop the running program, open the file and re-run.</source>
        <comment>26</comment>
        <translation>L'exécution s'est mise en pause sur une instruction du fichier "%s".  Ce fichier n'est ouvert dans aucune fenêtre d'édition, et Scribbix ne peut pas ouvrir de nouveau fichier en mode pause.  Pour déboguer des instructions de ce fichier, arrêtez le programme, ouvrez le fichier et relancez.</translation>
    </message>
    <message>
        <source>You cannot exit Scribbix while a Scribbix program is running.  If you want to exit, stop the program (using the STOP button), and then exit.</source>
        <comment>27</comment>
        <translation>Vous ne pouvez pas quitter Scribbix pendant qu'un programme Scribbix s'exécute.  Pour quitter, arrêtez le programme (avec le bouton STOP), puis quittez.</translation>
    </message>
    <message>
        <source>Scribbix can handle *.WAV and *.BMP files only after it has been opened.  You cannot drag these files into the Scribbix icon.</source>
        <comment>28</comment>
        <translation>Scribbix ne peut traiter les fichiers *.WAV et *.BMP qu'une fois ouvert.  Vous ne pouvez pas faire glisser ces fichiers sur l'icône de Scribbix.</translation>
    </message>
    <message>
        <source>You cannot drag files into an Edit window.  If you want to open a .SX file, or if you want to import bitmap and sound files, you can drag the files anywhere in the Scribbix window other than into an Edit window.</source>
        <comment>29</comment>
        <translation>Vous ne pouvez pas faire glisser de fichiers dans une fenêtre d'édition.  Pour ouvrir un fichier .SX ou importer des fichiers bitmap et son, faites-les glisser n'importe où dans la fenêtre de Scribbix, sauf dans une fenêtre d'édition.</translation>
    </message>
    <message>
        <source>This Scribbix file is damaged.

Scribbix will try to salvage information and open the file, but note that some information was lost.</source>
        <comment>30</comment>
        <translation>Ce fichier Scribbix est endommagé.

Scribbix va essayer de récupérer les informations et d'ouvrir le fichier, mais certaines informations ont été perdues.</translation>
    </message>
    <message>
        <source>(nothing to export)</source>
        <comment>31</comment>
        <translation>(rien à exporter)</translation>
    </message>
    <message>
        <source>export the sound</source>
        <comment>32</comment>
        <translation>exporter le son</translation>
    </message>
    <message>
        <source>(can export only one sound at a time)</source>
        <comment>33</comment>
        <translation>(un seul son à la fois peut être exporté)</translation>
    </message>
    <message>
        <source>export the picture</source>
        <comment>34</comment>
        <translation>exporter l'image</translation>
    </message>
    <message>
        <source>(can export only one picture at a time)</source>
        <comment>35</comment>
        <translation>(une seule image à la fois peut être exportée)</translation>
    </message>
    <message>
        <source>write error -- could not write the file</source>
        <comment>36</comment>
        <translation>erreur d'écriture -- impossible d'écrire le fichier</translation>
    </message>
    <message>
        <source>This is a multi-frame picture, and it will be saved in %d files, one per frame, each of the form "%s(p1,p2,p3).bmp".  Is that OK?</source>
        <comment>37</comment>
        <translation>C'est une image à plusieurs vues ; elle sera enregistrée dans %d fichiers, un par vue, chacun de la forme "%s(p1,p2,p3).bmp".  D'accord ?</translation>
    </message>
    <message>
        <source>(nothing to rename)</source>
        <comment>38</comment>
        <translation>(rien à renommer)</translation>
    </message>
    <message>
        <source>rename the sound</source>
        <comment>39</comment>
        <translation>renommer le son</translation>
    </message>
    <message>
        <source>(can rename only one sound at a time)</source>
        <comment>40</comment>
        <translation>(un seul son à la fois peut être renommé)</translation>
    </message>
    <message>
        <source>rename the picture</source>
        <comment>41</comment>
        <translation>renommer l'image</translation>
    </message>
    <message>
        <source>(can rename only one picture at a time)</source>
        <comment>42</comment>
        <translation>(une seule image à la fois peut être renommée)</translation>
    </message>
    <message>
        <source>rename picture "%s" to</source>
        <comment>43</comment>
        <translation>renommer l'image "%s" en</translation>
    </message>
    <message>
        <source>rename sound "%s" to</source>
        <comment>44</comment>
        <translation>renommer le son "%s" en</translation>
    </message>
    <message>
        <source>error -- could not rename</source>
        <comment>45</comment>
        <translation>erreur -- impossible de renommer</translation>
    </message>
    <message>
        <source>The on-line help system is not properly installed.  Please re-install it.</source>
        <comment>46</comment>
        <translation>L'aide en ligne n'est pas correctement installée.  Veuillez la réinstaller.</translation>
    </message>
    <message>
        <source>Scribbix Statements: Basic Drawing</source>
        <comment>47</comment>
        <translation>Instructions de Scribbix : dessin de base</translation>
    </message>
    <message>
        <source>Scribbix Statements: Advanced Drawing</source>
        <comment>48</comment>
        <translation>Instructions de Scribbix : dessin avancé</translation>
    </message>
    <message>
        <source>Scribbix Statements: Program Control</source>
        <comment>49</comment>
        <translation>Instructions de Scribbix : contrôle du programme</translation>
    </message>
    <message>
        <source>Scribbix Statements: Miscellaneous</source>
        <comment>50</comment>
        <translation>Instructions de Scribbix : divers</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Input and Output</source>
        <comment>51</comment>
        <translation>Fonctions intégrées de Scribbix : entrées et sorties</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Math</source>
        <comment>52</comment>
        <translation>Fonctions intégrées de Scribbix : mathématiques</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Strings</source>
        <comment>53</comment>
        <translation>Fonctions intégrées de Scribbix : chaînes</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: State</source>
        <comment>54</comment>
        <translation>Fonctions intégrées de Scribbix : état</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Variables</source>
        <comment>55</comment>
        <translation>Fonctions intégrées de Scribbix : variables</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Lists</source>
        <comment>56</comment>
        <translation>Fonctions intégrées de Scribbix : listes</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Miscellaneous</source>
        <comment>57</comment>
        <translation>Fonctions intégrées de Scribbix : divers</translation>
    </message>
    <message>
        <source>This file is damaged.

You can try to use it, but it might not run properly.

Get another copy of this file.</source>
        <comment>63</comment>
        <translation>Ce fichier est endommagé.

Vous pouvez essayer de l'utiliser, mais il risque de ne pas fonctionner correctement.

Procurez-vous une autre copie de ce fichier.</translation>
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
        <translation>Attention

Ce fichier a été enregistré avec Scribbix version %ld.%ld.%ld,
plus récente que la version de Scribbix
que vous utilisez.

Ce fichier utilise peut-être des fonctions que
votre version de Scribbix ne connaît pas.

Il est peut-être temps de mettre votre version à jour ?</translation>
    </message>
    <message>
        <source>You cannot edit a program while another program is running.

Either wait for the program to stop, or stop it and then edit.</source>
        <comment>65</comment>
        <translation>Vous ne pouvez pas modifier un programme pendant qu'un autre programme s'exécute.

Attendez que le programme s'arrête, ou arrêtez-le, puis modifiez.</translation>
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
        <translation>Le saviez-vous ?

Scribbix fonctionne mieux lorsque l'affichage montre PLUS de 256 couleurs.

Nous conseillons 65536 couleurs (16 bits) :
   * Choisissez Démarrer-&gt;Paramètres-&gt;Panneau de configuration
   * Double-cliquez sur Affichage
   * Choisissez l'onglet Paramètres
   * Changez le nombre de couleurs.</translation>
    </message>
    <message>
        <source>Scribbix is not properly installed.  Please re-install it.</source>
        <comment>67</comment>
        <translation>Scribbix n'est pas correctement installé.  Veuillez le réinstaller.</translation>
    </message>
    <message>
        <source>Pen... Functions</source>
        <comment>68</comment>
        <translation>Fonctions Pen...</translation>
    </message>
</context>
<context>
    <name>Compile Errors</name>
    <message>
        <source>a LOCAL statement must specify at least one local variable</source>
        <comment>2</comment>
        <translation>une instruction LOCAL doit indiquer au moins une variable locale</translation>
    </message>
    <message>
        <source>The Library file does not exist.</source>
        <comment>3</comment>
        <translation>Le fichier de bibliothèque n'existe pas.</translation>
    </message>
    <message>
        <source>The Library command has a bad or missing library name.</source>
        <comment>4</comment>
        <translation>La commande Library a un nom de bibliothèque incorrect ou absent.</translation>
    </message>
    <message>
        <source>The library has errors.  Open the file and Run it to see what's wrong.</source>
        <comment>5</comment>
        <translation>La bibliothèque contient des erreurs.  Ouvrez le fichier et exécutez-le pour voir ce qui ne va pas.</translation>
    </message>
    <message>
        <source>The library has non-function stuff.  A library file can have only function definitions and Library statements.</source>
        <comment>6</comment>
        <translation>La bibliothèque contient autre chose que des fonctions.  Un fichier de bibliothèque ne peut contenir que des définitions de fonctions et des instructions Library.</translation>
    </message>
    <message>
        <source>Illegal Function declaration...</source>
        <comment>8</comment>
        <translation>Déclaration Function incorrecte...</translation>
    </message>
    <message>
        <source>Illegal Function declaration -- the argument list is missing.  For example, the following are legal Function declarations:

   Function myFunc(size)

   Function anotherFunc()</source>
        <comment>9</comment>
        <translation>Déclaration Function incorrecte -- la liste des arguments manque.  Voici par exemple des déclarations Function correctes :

   Function myFunc(size)

   Function anotherFunc()</translation>
    </message>
    <message>
        <source>A compound statement must have at least one following statement which is indented to the right relative to it. 

BAD:                      GOOD:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</source>
        <comment>10</comment>
        <translation>Une instruction composée doit être suivie d'au moins une instruction plus indentée vers la droite. 

FAUX :                    JUSTE :
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</translation>
    </message>
    <message>
        <source>Illegal argument in the Function declaration.  All arguments must be names of variables (e.g. "X"), or indirect names (e.g. "*X") -- they must not have operators (e.g. "X+1") and must not be constants (e.g. "12")...</source>
        <comment>11</comment>
        <translation>Argument incorrect dans la déclaration Function.  Tous les arguments doivent être des noms de variables (par ex. "X") ou des noms indirects (par ex. "*X") -- sans opérateurs (par ex. "X+1") et sans constantes (par ex. "12")...</translation>
    </message>
    <message>
        <source>A Library command cannot be a part of a function...</source>
        <comment>12</comment>
        <translation>Une commande Library ne peut pas faire partie d'une fonction...</translation>
    </message>
    <message>
        <source>A new Function cannot start inside another Function...</source>
        <comment>13</comment>
        <translation>Une nouvelle Function ne peut pas commencer à l'intérieur d'une autre Function...</translation>
    </message>
    <message>
        <source>Illegal argument to the LOCAL statement.  The only acceptable arguments are simple variables (e.g. X), or assignments to simple variables (e.g. X=1).</source>
        <comment>14</comment>
        <translation>Argument incorrect pour l'instruction LOCAL.  Seuls sont acceptés les variables simples (par ex. X) ou les affectations à des variables simples (par ex. X=1).</translation>
    </message>
    <message>
        <source>cannot handle this  LONG  line</source>
        <comment>15</comment>
        <translation>impossible de traiter cette ligne  TROP LONGUE</translation>
    </message>
    <message>
        <source>cannot understand the statement.  If it's an assignment statement, the assignment can only be to a variable, to a list element or to an associative array element</source>
        <comment>16</comment>
        <translation>l'instruction est incompréhensible.  S'il s'agit d'une affectation, elle ne peut se faire qu'à une variable, un élément de liste ou un élément de tableau associatif</translation>
    </message>
    <message>
        <source>The statement ended a bit too soon -- e.g. in "A = X +" there is a missing expression to the right of the plus sign.</source>
        <comment>17</comment>
        <translation>L'instruction s'arrête un peu trop tôt -- par ex. dans "A = X +", il manque une expression à droite du signe plus.</translation>
    </message>
    <message>
        <source>Did you mean "%s", or "%s", or maybe something else?</source>
        <comment>18</comment>
        <translation>Vouliez-vous dire "%s", ou "%s", ou peut-être autre chose ?</translation>
    </message>
    <message>
        <source>cannot understand "%s".</source>
        <comment>19</comment>
        <translation>"%s" est incompréhensible.</translation>
    </message>
    <message>
        <source>the "%s" command cannot have %d arguments.</source>
        <comment>20</comment>
        <translation>la commande "%s" ne peut pas avoir %d arguments.</translation>
    </message>
    <message>
        <source>The built-in function '%s' requires %d parameters, but you specified %d.</source>
        <comment>21</comment>
        <translation>La fonction intégrée '%s' demande %d paramètres, mais vous en avez donné %d.</translation>
    </message>
    <message>
        <source>a string starts with a double-quote, but does not end with one.</source>
        <comment>22</comment>
        <translation>une chaîne commence par un guillemet, mais ne se termine pas par un guillemet.</translation>
    </message>
    <message>
        <source>the number is FAR too long.</source>
        <comment>23</comment>
        <translation>le nombre est BEAUCOUP trop long.</translation>
    </message>
    <message>
        <source>could not make sense of the line</source>
        <comment>24</comment>
        <translation>impossible de donner un sens à la ligne</translation>
    </message>
    <message>
        <source>could not understand the line</source>
        <comment>25</comment>
        <translation>la ligne est incompréhensible</translation>
    </message>
    <message>
        <source>the expression is too complicated.</source>
        <comment>26</comment>
        <translation>l'expression est trop compliquée.</translation>
    </message>
    <message>
        <source>the parentheses are not balanced.</source>
        <comment>27</comment>
        <translation>les parenthèses ne sont pas équilibrées.</translation>
    </message>
    <message>
        <source>a '(' has no matching ')'</source>
        <comment>28</comment>
        <translation>une '(' n'a pas de ')' correspondante</translation>
    </message>
    <message>
        <source>a ')' has no corresponding '('</source>
        <comment>29</comment>
        <translation>une ')' n'a pas de '(' correspondante</translation>
    </message>
    <message>
        <source>illegal associative array use</source>
        <comment>30</comment>
        <translation>utilisation incorrecte d'un tableau associatif</translation>
    </message>
    <message>
        <source>a '[' has no matching ']'</source>
        <comment>31</comment>
        <translation>un '[' n'a pas de ']' correspondant</translation>
    </message>
    <message>
        <source>the square braces are not closed</source>
        <comment>32</comment>
        <translation>les crochets ne sont pas fermés</translation>
    </message>
    <message>
        <source>a ']' has no corresponding '['</source>
        <comment>33</comment>
        <translation>un ']' n'a pas de '[' correspondant</translation>
    </message>
    <message>
        <source>cannot understand this expression.</source>
        <comment>34</comment>
        <translation>cette expression est incompréhensible.</translation>
    </message>
    <message>
        <source>the expression is too mind boggling for Scribbix.</source>
        <comment>35</comment>
        <translation>l'expression est trop déroutante pour Scribbix.</translation>
    </message>
    <message>
        <source>bad function call.</source>
        <comment>36</comment>
        <translation>appel de fonction incorrect.</translation>
    </message>
    <message>
        <source>function "%s" was never defined</source>
        <comment>37</comment>
        <translation>la fonction "%s" n'a jamais été définie</translation>
    </message>
    <message>
        <source>bad argument: an operator is missing (e.g. "1 2" instead of "1+2" etc.).</source>
        <comment>38</comment>
        <translation>argument incorrect : il manque un opérateur (par ex. "1 2" au lieu de "1+2", etc.).</translation>
    </message>
    <message>
        <source>bad argument: an operand is missing (e.g. "1 *" instead of "1 * 8" etc.)</source>
        <comment>39</comment>
        <translation>argument incorrect : il manque un opérande (par ex. "1 *" au lieu de "1 * 8", etc.)</translation>
    </message>
    <message>
        <source>a "%s" statement is a compound statement, and it cannot be on the same line as another compound statement.  Put it in a separate line.</source>
        <comment>40</comment>
        <translation>une instruction "%s" est une instruction composée et ne peut pas être sur la même ligne qu'une autre instruction composée.  Mettez-la sur une ligne à part.</translation>
    </message>
    <message>
        <source>too many continuation lines -- %d is the limit, and it seems reasonable enough...</source>
        <comment>41</comment>
        <translation>trop de lignes de continuation -- la limite est %d, ce qui paraît raisonnable...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many decimal points...</source>
        <comment>42</comment>
        <translation>"%s" est incompréhensible -- cela ressemble à un nombre avec trop de points décimaux...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with a decimal point in the exponent.  The exponent must not have a decimal point.</source>
        <comment>43</comment>
        <translation>"%s" est incompréhensible -- cela ressemble à un nombre avec un point décimal dans l'exposant.  L'exposant ne doit pas avoir de point décimal.</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many 'E' characters ...</source>
        <comment>44</comment>
        <translation>"%s" est incompréhensible -- cela ressemble à un nombre avec trop de caractères 'E' ...</translation>
    </message>
    <message>
        <source>the number "%s" ends with a letter</source>
        <comment>45</comment>
        <translation>le nombre "%s" se termine par une lettre</translation>
    </message>
    <message>
        <source>a '}' has no corresponding '{'</source>
        <comment>46</comment>
        <translation>une '}' n'a pas de '{' correspondante</translation>
    </message>
    <message>
        <source>illegal use of a list</source>
        <comment>47</comment>
        <translation>utilisation incorrecte d'une liste</translation>
    </message>
    <message>
        <source>a '{' has no corresponding '}'</source>
        <comment>48</comment>
        <translation>une '{' n'a pas de '}' correspondante</translation>
    </message>
    <message>
        <source>this statement began as an assignment statement to a list element, but it did not end as such</source>
        <comment>49</comment>
        <translation>cette instruction a commencé comme une affectation à un élément de liste, mais ne s'est pas terminée ainsi</translation>
    </message>
    <message>
        <source>there is an odd number of '|' characters in the string.  The number must even (or zero).  If you want to use literal '|', precede them with '\'</source>
        <comment>50</comment>
        <translation>la chaîne contient un nombre impair de caractères '|'.  Ce nombre doit être pair (ou nul).  Pour un '|' littéral, faites-le précéder de '\'</translation>
    </message>
    <message>
        <source>there are too many '|' characters in the string serving as expression evaluators.  If you want to use literal '|', precede them with '\'</source>
        <comment>51</comment>
        <translation>la chaîne contient trop de caractères '|' servant à évaluer des expressions.  Pour un '|' littéral, faites-le précéder de '\'</translation>
    </message>
    <message>
        <source>there is an extra comma, or missing stuff between commas.  For example, 'GOTO ,2,3' has something missing before the comma, and 'GOTO 1,,2,3' has an extra comma</source>
        <comment>52</comment>
        <translation>il y a une virgule de trop, ou il manque quelque chose entre des virgules.  Par exemple, 'GOTO ,2,3' a quelque chose en moins avant la virgule, et 'GOTO 1,,2,3' a une virgule de trop</translation>
    </message>
    <message>
        <source>a list element index cannot be null -- put something inside the square braces</source>
        <comment>53</comment>
        <translation>l'indice d'un élément de liste ne peut pas être vide -- mettez quelque chose entre les crochets</translation>
    </message>
    <message>
        <source>an associative array index cannot be null -- put something inside the curly braces</source>
        <comment>54</comment>
        <translation>l'indice d'un tableau associatif ne peut pas être vide -- mettez quelque chose entre les accolades</translation>
    </message>
    <message>
        <source>illegal comma in an index of an associative array element.  The index should be a single expression</source>
        <comment>56</comment>
        <translation>virgule incorrecte dans l'indice d'un élément de tableau associatif.  L'indice doit être une seule expression</translation>
    </message>
    <message>
        <source>illegal use of curly braces '{' and '}'.  Curly braces can only be used as an index into an associative array</source>
        <comment>57</comment>
        <translation>utilisation incorrecte des accolades '{' et '}'.  Les accolades ne servent qu'à indexer un tableau associatif</translation>
    </message>
    <message>
        <source>illegal use of a comma</source>
        <comment>58</comment>
        <translation>utilisation incorrecte d'une virgule</translation>
    </message>
    <message>
        <source>illegal use of parentheses after a list element of an associative array element</source>
        <comment>59</comment>
        <translation>utilisation incorrecte de parenthèses après un élément de liste d'un élément de tableau associatif</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number in scientific notation but without an exponent</source>
        <comment>60</comment>
        <translation>"%s" est incompréhensible -- cela ressemble à un nombre en notation scientifique, mais sans exposant</translation>
    </message>
    <message>
        <source>you cannot re-define a built-in function.  Use a different name (or maybe, by luck, the built-in function does what you want...)</source>
        <comment>61</comment>
        <translation>vous ne pouvez pas redéfinir une fonction intégrée.  Choisissez un autre nom (ou peut-être que, par chance, la fonction intégrée fait ce que vous voulez...)</translation>
    </message>
    <message>
        <source>this statement contains a division by zero (e.g. A/(6-2*3) is illegal because it is illegal to divide by zero)</source>
        <comment>62</comment>
        <translation>cette instruction contient une division par zéro (par ex. A/(6-2*3) est interdit, car on ne peut pas diviser par zéro)</translation>
    </message>
</context>
<context>
    <name>Run Time Errors</name>
    <message>
        <source>The error was detected while executing code in exec():
%s</source>
        <comment>1</comment>
        <translation>L'erreur a été détectée pendant l'exécution de code dans exec() :
%s</translation>
    </message>
    <message>
        <source>The error was found in code created at run-time (and compiled by exec()).</source>
        <comment>2</comment>
        <translation>L'erreur se trouve dans du code créé pendant l'exécution (et compilé par exec()).</translation>
    </message>
    <message>
        <source>a name of a variable was expected here, but something else was found</source>
        <comment>3</comment>
        <translation>un nom de variable était attendu ici, mais autre chose a été trouvé</translation>
    </message>
    <message>
        <source>there is some illegal stuff to the right of the "=" sign</source>
        <comment>4</comment>
        <translation>il y a quelque chose d'incorrect à droite du signe "="</translation>
    </message>
    <message>
        <source>a comma is illegal in this context</source>
        <comment>5</comment>
        <translation>une virgule n'est pas permise ici</translation>
    </message>
    <message>
        <source>a Return statement is not legal outside of a Function</source>
        <comment>6</comment>
        <translation>une instruction Return n'est pas permise en dehors d'une Function</translation>
    </message>
    <message>
        <source>the PICTURE statement's second argument, if used, must be either 0 (do not re-define if already defined) or 1 (always re-define the picture).</source>
        <comment>7</comment>
        <translation>le deuxième argument de l'instruction PICTURE, s'il est donné, doit valoir 0 (ne pas redéfinir si déjà définie) ou 1 (toujours redéfinir l'image).</translation>
    </message>
    <message>
        <source>a Picture definition can not be nested inside another Picture definition</source>
        <comment>8</comment>
        <translation>une définition Picture ne peut pas être imbriquée dans une autre définition Picture</translation>
    </message>
    <message>
        <source>a Picture definition can not be start inside a Fill</source>
        <comment>9</comment>
        <translation>une définition Picture ne peut pas commencer à l'intérieur d'un Fill</translation>
    </message>
    <message>
        <source>a Picture cannot be defined while another Picture is being moved</source>
        <comment>10</comment>
        <translation>une Picture ne peut pas être définie pendant qu'une autre Picture se déplace</translation>
    </message>
    <message>
        <source>the Pen command requires arguments of the form name=value, e.g. speed=100</source>
        <comment>11</comment>
        <translation>la commande Pen demande des arguments de la forme nom=valeur, par ex. speed=100</translation>
    </message>
    <message>
        <source>the animation's speed or duration parameters must be greater than zero </source>
        <comment>12</comment>
        <translation>la vitesse et la durée de l'animation doivent être supérieures à zéro </translation>
    </message>
    <message>
        <source>the name=, copy= or picture= options of the Pen command cannot be used while defining a picture or doing a Fill</source>
        <comment>13</comment>
        <translation>les options name=, copy= et picture= de la commande Pen ne peuvent pas servir pendant la définition d'une image ou un Fill</translation>
    </message>
    <message>
        <source>a name of a picture can be a number, but this number is a bit too high</source>
        <comment>14</comment>
        <translation>le nom d'une image peut être un nombre, mais ce nombre est un peu trop grand</translation>
    </message>
    <message>
        <source>Picture "%s" was never defined</source>
        <comment>15</comment>
        <translation>l'image "%s" n'a jamais été définie</translation>
    </message>
    <message>
        <source>illegal 'above' argument.  The argument can be 0 (move under the background), or 1 (move above)</source>
        <comment>16</comment>
        <translation>argument 'above' incorrect.  Il peut valoir 0 (déplacer sous le fond) ou 1 (déplacer au-dessus)</translation>
    </message>
    <message>
        <source>illegal 'trail' argument.  The argument can be 0 (no trail), 1 (pen mode), or 2 (smear mode)</source>
        <comment>17</comment>
        <translation>argument 'trail' incorrect.  Il peut valoir 0 (pas de trace), 1 (mode stylo) ou 2 (mode traînée)</translation>
    </message>
    <message>
        <source>illegal 'end' argument.  The argument can be 0 (erase @end), 1 (leave), or 2 (leave a copy)</source>
        <comment>18</comment>
        <translation>argument 'end' incorrect.  Il peut valoir 0 (effacer à la fin), 1 (laisser) ou 2 (laisser une copie)</translation>
    </message>
    <message>
        <source>illegal fontsize=%.0f; must be greater than 5</source>
        <comment>19</comment>
        <translation>fontsize=%.0f incorrecte ; elle doit être supérieure à 5</translation>
    </message>
    <message>
        <source>the fontstyle parameter cannot be numeric.   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>20</comment>
        <translation>le paramètre fontstyle ne peut pas être numérique.   La commande Font Style du menu Outils peut insérer une chaîne correcte</translation>
    </message>
    <message>
        <source>illegal fontstyle "%s".   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>21</comment>
        <translation>fontstyle "%s" incorrect.   La commande Font Style du menu Outils peut insérer une chaîne correcte</translation>
    </message>
    <message>
        <source>the fontname parameter cannot be numeric.   Try using the Font Name command in the Tools menu to insert a legal string</source>
        <comment>22</comment>
        <translation>le paramètre fontname ne peut pas être numérique.   Essayez la commande Font Name du menu Outils pour insérer une chaîne correcte</translation>
    </message>
    <message>
        <source>errors related to font name "%s".   Either the font does not exist, or the requested size/style cannot be created</source>
        <comment>23</comment>
        <translation>erreurs liées à la police "%s".   Soit la police n'existe pas, soit la taille ou le style demandés ne peuvent pas être créés</translation>
    </message>
    <message>
        <source>could not understand "%s=..."</source>
        <comment>24</comment>
        <translation>impossible de comprendre "%s=..."</translation>
    </message>
    <message>
        <source>if you use four arguments in a Repeat statement, then the first argument must be a name of a variable.  For example,
   Repeat i, 0, 100, 2</source>
        <comment>25</comment>
        <translation>si une instruction Repeat a quatre arguments, le premier doit être un nom de variable.  Par exemple :
   Repeat i, 0, 100, 2</translation>
    </message>
    <message>
        <source>Repeat cannot be executed zero times</source>
        <comment>26</comment>
        <translation>Repeat ne peut pas s'exécuter zéro fois</translation>
    </message>
    <message>
        <source>Repeat's step size cannot be zero</source>
        <comment>27</comment>
        <translation>le pas de Repeat ne peut pas être nul</translation>
    </message>
    <message>
        <source>(obsolete msg)</source>
        <comment>28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you cannot start a Fill while moving a picture in move="below" mode, because filled regions are always displayed above the background</source>
        <comment>29</comment>
        <translation>vous ne pouvez pas commencer un Fill pendant qu'une image se déplace en mode move="below", car les zones remplies sont toujours affichées au-dessus du fond</translation>
    </message>
    <message>
        <source>you cannot start a new Fill before the current Fill is done</source>
        <comment>30</comment>
        <translation>vous ne pouvez pas commencer un nouveau Fill avant la fin du Fill en cours</translation>
    </message>
    <message>
        <source>an illegal Fill pattern %d was used</source>
        <comment>31</comment>
        <translation>un motif de Fill %d incorrect a été utilisé</translation>
    </message>
    <message>
        <source>a Return was executed inside a Fill block - you cannot not do that because it leaves the filled region in an undefined state</source>
        <comment>32</comment>
        <translation>un Return a été exécuté dans un bloc Fill - c'est interdit, car la zone remplie resterait dans un état indéfini</translation>
    </message>
    <message>
        <source>the Sound statement's second argument, if used, must be either 1 (wait) or 0 (no wait).</source>
        <comment>33</comment>
        <translation>le deuxième argument de l'instruction Sound, s'il est donné, doit valoir 1 (attendre) ou 0 (ne pas attendre).</translation>
    </message>
    <message>
        <source>sound "%s" does not exist.  For a list of available sounds, use Sounds &amp;&amp; Pictures command from the Tools menu</source>
        <comment>34</comment>
        <translation>le son "%s" n'existe pas.  Pour la liste des sons disponibles, utilisez la commande Sons &amp;&amp; images du menu Outils</translation>
    </message>
    <message>
        <source>an Else or ElsIf statement has no corresponding If</source>
        <comment>35</comment>
        <translation>une instruction Else ou ElsIf n'a pas de If correspondant</translation>
    </message>
    <message>
        <source>variable '%s' is undefined -- it was never assigned a value</source>
        <comment>36</comment>
        <translation>la variable '%s' n'est pas définie -- aucune valeur ne lui a jamais été affectée</translation>
    </message>
    <message>
        <source>the function call could not be completed, bacause of a %s</source>
        <comment>37</comment>
        <translation>l'appel de fonction n'a pas pu aboutir, à cause de : %s</translation>
    </message>
    <message>
        <source>division by zero</source>
        <comment>38</comment>
        <translation>division par zéro</translation>
    </message>
    <message>
        <source>negative argument to the sqrt function</source>
        <comment>39</comment>
        <translation>argument négatif pour la fonction sqrt</translation>
    </message>
    <message>
        <source>you cannot change the pen to a picture when allowing more then one graphics windows.  You can fix that by checking the box in the Preferences menu</source>
        <comment>40</comment>
        <translation>vous ne pouvez pas changer le stylo en image quand plusieurs fenêtres graphiques sont permises.  Cochez la case du menu Préférences pour y remédier</translation>
    </message>
    <message>
        <source>the argument of %s() must be between -1 and 1</source>
        <comment>41</comment>
        <translation>l'argument de %s() doit être compris entre -1 et 1</translation>
    </message>
    <message>
        <source>the argument of ascii() must be a string with exactly one charcter</source>
        <comment>42</comment>
        <translation>l'argument de ascii() doit être une chaîne d'exactement un caractère</translation>
    </message>
    <message>
        <source>the argument of char() must be between 0 and 255</source>
        <comment>43</comment>
        <translation>l'argument de char() doit être compris entre 0 et 255</translation>
    </message>
    <message>
        <source>substr's second and third arguments must not be negative</source>
        <comment>44</comment>
        <translation>les deuxième et troisième arguments de substr ne doivent pas être négatifs</translation>
    </message>
    <message>
        <source>the circle's radius is too small</source>
        <comment>45</comment>
        <translation>le rayon du cercle est trop petit</translation>
    </message>
    <message>
        <source>Repeat loop limit (%ld iterations) was reached.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>46</comment>
        <translation>la limite des boucles Repeat (%ld tours) a été atteinte.  Vous pouvez la changer ou la supprimer avec la commande Préférences du menu Fichier</translation>
    </message>
    <message>
        <source>the 'name' argument, if used, must be the first argument in the Pen comman.</source>
        <comment>47</comment>
        <translation>l'argument 'name', s'il est utilisé, doit être le premier argument de la commande Pen.</translation>
    </message>
    <message>
        <source>the Pause argument must be positive</source>
        <comment>48</comment>
        <translation>l'argument de Pause doit être positif</translation>
    </message>
    <message>
        <source>an element of an associative array is undefined -- it was never assigned a value.  Check the value of the index in {..}</source>
        <comment>49</comment>
        <translation>un élément d'un tableau associatif n'est pas défini -- aucune valeur ne lui a jamais été affectée.  Vérifiez la valeur de l'indice entre {..}</translation>
    </message>
    <message>
        <source>the width of the ask() input field is too small.  Use a value wide enough to hold the reply to ask()</source>
        <comment>50</comment>
        <translation>le champ de saisie de ask() est trop étroit.  Donnez une largeur suffisante pour contenir la réponse à ask()</translation>
    </message>
    <message>
        <source>it is illegal to have a null ("") name of a picture.  A picture must have a name which is between 1 and 127 characters long</source>
        <comment>51</comment>
        <translation>une image ne peut pas avoir de nom vide ("").  Le nom d'une image doit compter entre 1 et 127 caractères</translation>
    </message>
    <message>
        <source>the Picture's name is too long.  It must be between 1 and 127 characters long</source>
        <comment>52</comment>
        <translation>le nom de l'image est trop long.  Il doit compter entre 1 et 127 caractères</translation>
    </message>
    <message>
        <source>you cannot execute CURVE while the previous CURVE is still running</source>
        <comment>53</comment>
        <translation>vous ne pouvez pas exécuter CURVE tant que le CURVE précédent est en cours</translation>
    </message>
    <message>
        <source>function "%s" was called with more parameters than are defined in the Function statement</source>
        <comment>54</comment>
        <translation>la fonction "%s" a été appelée avec plus de paramètres que n'en définit l'instruction Function</translation>
    </message>
    <message>
        <source>call nesting limit (%ld nested calls) was reached when %s() was called.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>55</comment>
        <translation>la limite d'imbrication des appels (%ld appels imbriqués) a été atteinte lors de l'appel de %s().  Vous pouvez la changer ou la supprimer avec la commande Préférences du menu Fichier</translation>
    </message>
    <message>
        <source>the seq() function call is illegal in this context.  Use it only with the 'picture' mode of the Pen command</source>
        <comment>56</comment>
        <translation>l'appel de seq() est interdit ici.  Utilisez-le seulement avec le mode 'picture' de la commande Pen</translation>
    </message>
    <message>
        <source>illegal parameter to the defined() function.  Use only a single variable, e.g. defined(A)</source>
        <comment>57</comment>
        <translation>paramètre incorrect pour la fonction defined().  N'utilisez qu'une seule variable, par ex. defined(A)</translation>
    </message>
    <message>
        <source>sound "%s" cannot be played, probably because it is not a sampled sound (status=%d).  Playing other sounds is OK, though </source>
        <comment>58</comment>
        <translation>le son "%s" ne peut pas être joué, sans doute parce que ce n'est pas un son échantillonné (état=%d).  Les autres sons peuvent être joués </translation>
    </message>
    <message>
        <source>sound "%s" cannot be played (status=%d)</source>
        <comment>59</comment>
        <translation>le son "%s" ne peut pas être joué (état=%d)</translation>
    </message>
    <message>
        <source>The "Local" statement can only be used inside a Function</source>
        <comment>60</comment>
        <translation>L'instruction "Local" ne peut servir qu'à l'intérieur d'une Function</translation>
    </message>
    <message>
        <source>Picture "%s" is a multi-frame picture, and therefore cannot be used for drawing the background.  Only single-frame picture can be used in the CLEAR statement</source>
        <comment>61</comment>
        <translation>L'image "%s" a plusieurs vues et ne peut donc pas servir à dessiner le fond.  Seule une image à une vue peut servir dans l'instruction CLEAR</translation>
    </message>
    <message>
        <source>a single-frame picture cannot have '(' character in the name</source>
        <comment>62</comment>
        <translation>une image à une vue ne peut pas avoir le caractère '(' dans son nom</translation>
    </message>
    <message>
        <source>The multi-frame sequence for direction %d contains gaps, and thus cannot be used.  An example of a frame gap is a sequence with frames #1 and #3, with no frame #2</source>
        <comment>63</comment>
        <translation>La suite de vues pour la direction %d a des trous et ne peut donc pas être utilisée.  Un trou, c'est par exemple une suite avec les vues n° 1 et n° 3, sans la vue n° 2</translation>
    </message>
    <message>
        <source>"%s" is an illegal name for a picture (illegal both for a single-frame and for a multi-frame picture)</source>
        <comment>64</comment>
        <translation>"%s" n'est pas un nom d'image correct (ni pour une image à une vue, ni pour une image à plusieurs vues)</translation>
    </message>
    <message>
        <source>illegal "draw" argument.  Use either draw="yes" or draw="no"</source>
        <comment>65</comment>
        <translation>argument "draw" incorrect.  Utilisez draw="yes" ou draw="no"</translation>
    </message>
    <message>
        <source>argument form "*%s" denotes indirection (call by name).  The only legal use of this form is in the argument list of a Function statement</source>
        <comment>66</comment>
        <translation>la forme d'argument "*%s" indique une indirection (appel par nom).  Cette forme n'est permise que dans la liste des arguments d'une instruction Function</translation>
    </message>
    <message>
        <source>the function's argument "*%s" cannot be bound to a corresponding parameter in the function's call: either the parameter is missing, or it is not a simple variable</source>
        <comment>67</comment>
        <translation>l'argument "*%s" de la fonction ne peut être lié à aucun paramètre de l'appel : soit le paramètre manque, soit ce n'est pas une variable simple</translation>
    </message>
    <message>
        <source>Scribbix ran out of stack space.  This typically happens when function call nesting (currently at %d levels) is too deep</source>
        <comment>68</comment>
        <translation>Scribbix n'a plus de place sur la pile.  Cela arrive souvent quand les appels de fonctions sont trop imbriqués (actuellement %d niveaux)</translation>
    </message>
    <message>
        <source>an associative array '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>69</comment>
        <translation>le tableau associatif '%s' a une liste comme indice.  Seuls une chaîne ou un nombre peuvent servir d'indice</translation>
    </message>
    <message>
        <source>a list cannot appear in any expression other than list concatenation (e.g. 'List1 . List2')</source>
        <comment>70</comment>
        <translation>une liste ne peut apparaître que dans une concaténation de listes (par ex. 'List1 . List2')</translation>
    </message>
    <message>
        <source>a list '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>71</comment>
        <translation>la liste '%s' a une liste comme indice.  Seuls une chaîne ou un nombre peuvent servir d'indice</translation>
    </message>
    <message>
        <source>the index of list '%s' is either too big (greater than 16777216) or is negative</source>
        <comment>72</comment>
        <translation>l'indice de la liste '%s' est soit trop grand (plus de 16777216), soit négatif</translation>
    </message>
    <message>
        <source>an associative array '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>73</comment>
        <translation>le tableau associatif '%s' a un tableau associatif comme indice.  Seuls une chaîne ou un nombre peuvent servir d'indice</translation>
    </message>
    <message>
        <source>an associative array cannot appear in an expression that has any operators</source>
        <comment>74</comment>
        <translation>un tableau associatif ne peut pas apparaître dans une expression avec des opérateurs</translation>
    </message>
    <message>
        <source>a list '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>75</comment>
        <translation>la liste '%s' a un tableau associatif comme indice.  Seuls une chaîne ou un nombre peuvent servir d'indice</translation>
    </message>
    <message>
        <source>argument *'%s' of function '%s' is an indirect argument, and thus must have a corresponding argument in the call.  But it doesn't</source>
        <comment>76</comment>
        <translation>l'argument *'%s' de la fonction '%s' est indirect et doit donc avoir un argument correspondant dans l'appel.  Or il n'en a pas</translation>
    </message>
    <message>
        <source>an element of a list is undefined -- it was never assigned a value.  Check the value of the index in [..]</source>
        <comment>77</comment>
        <translation>un élément d'une liste n'est pas défini -- aucune valeur ne lui a jamais été affectée.  Vérifiez la valeur de l'indice entre [..]</translation>
    </message>
    <message>
        <source>a BREAK statement must be inside a REPEAT statement -- it has no meaning outside a REPEAT</source>
        <comment>78</comment>
        <translation>une instruction BREAK doit se trouver dans une instruction REPEAT -- en dehors d'un REPEAT, elle n'a pas de sens</translation>
    </message>
    <message>
        <source>the first parameter of the built-in function %s should be a list</source>
        <comment>79</comment>
        <translation>le premier paramètre de la fonction intégrée %s doit être une liste</translation>
    </message>
    <message>
        <source>the first parameter of the %s function should be an associative array</source>
        <comment>80</comment>
        <translation>le premier paramètre de la fonction %s doit être un tableau associatif</translation>
    </message>
    <message>
        <source>the argument to %s() is an empty list.  The function can only work on lists of one or more elements</source>
        <comment>81</comment>
        <translation>l'argument de %s() est une liste vide.  La fonction ne travaille que sur des listes d'un élément ou plus</translation>
    </message>
    <message>
        <source>the argument to %s() is a literal list.  The function can only work on a list stored in a variable</source>
        <comment>82</comment>
        <translation>l'argument de %s() est une liste littérale.  La fonction ne travaille que sur une liste rangée dans une variable</translation>
    </message>
    <message>
        <source>the second argument of sublist() is out of range.  It must be a legal index number for the list specified;  The list has %ld elements</source>
        <comment>83</comment>
        <translation>le deuxième argument de sublist() est hors limites.  Il doit être un indice correct de la liste donnée ;  la liste a %ld éléments</translation>
    </message>
    <message>
        <source>the third argument of sublist() is negative.  It specifies the length of the sublist, and cannot be negative.</source>
        <comment>84</comment>
        <translation>le troisième argument de sublist() est négatif.  Il indique la longueur de la sous-liste et ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>illegal argument in type() -- the argument should be a simple variable (e.g. X), or a list/array element (e.g. L[2] or A{"z"})</source>
        <comment>85</comment>
        <translation>argument incorrect pour type() -- ce doit être une variable simple (par ex. X) ou un élément de liste ou de tableau (par ex. L[2] ou A{"z"})</translation>
    </message>
    <message>
        <source>a color can be specified either by three R,G,B numeric arguments, or by a list with three R,G,B elements</source>
        <comment>86</comment>
        <translation>une couleur se donne soit par trois arguments numériques R,G,B, soit par une liste de trois éléments R,G,B</translation>
    </message>
    <message>
        <source>the specified list has %d elements;  expecting a list with three R,B,G elements</source>
        <comment>87</comment>
        <translation>la liste donnée a %d éléments ;  une liste de trois éléments R,G,B est attendue</translation>
    </message>
    <message>
        <source>the R,G,B colors must each be specified by a number in the range 0 to 1</source>
        <comment>88</comment>
        <translation>les couleurs R,G,B doivent chacune être données par un nombre entre 0 et 1</translation>
    </message>
    <message>
        <source>element [%d] of the list cannot be evaluated to a number</source>
        <comment>89</comment>
        <translation>l'élément [%d] de la liste ne peut pas être évalué en nombre</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has a zero-length line; for example, "x x\n x \n" has three lines, the third being zero-length.</source>
        <comment>90</comment>
        <translation>la chaîne qui décrit le motif FILL a une ligne vide ; par exemple, "x x\n x \n" a trois lignes, la troisième étant vide.</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern must have lines of equal length;  however, the first line had %d characters, while line #%d had %d characters</source>
        <comment>91</comment>
        <translation>les lignes de la chaîne qui décrit le motif FILL doivent avoir la même longueur ;  or la première ligne avait %d caractères, et la ligne n° %d en avait %d</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has n lines, each with m characters.  The legal values of n and m are 1, 2, 4, or 8.  The specified string had n=%d and m=%d</source>
        <comment>92</comment>
        <translation>la chaîne qui décrit le motif FILL a n lignes de m caractères chacune.  Les valeurs permises pour n et m sont 1, 2, 4 ou 8.  La chaîne donnée avait n=%d et m=%d</translation>
    </message>
    <message>
        <source>the first argument of form() must be a string, serving as the header of the form</source>
        <comment>93</comment>
        <translation>le premier argument de form() doit être une chaîne, qui sert de titre au formulaire</translation>
    </message>
    <message>
        <source>the second argument of form() must be a list with one to five elements, each must be a string or a number</source>
        <comment>94</comment>
        <translation>le deuxième argument de form() doit être une liste d'un à cinq éléments, chacun étant une chaîne ou un nombre</translation>
    </message>
    <message>
        <source>Currently CURVE does not support the trail=1 pen mode</source>
        <comment>95</comment>
        <translation>CURVE ne gère pas encore le mode de stylo trail=1</translation>
    </message>
    <message>
        <source>pen "%s", specified in the copy= argument, does not exist</source>
        <comment>96</comment>
        <translation>le stylo "%s", indiqué dans l'argument copy=, n'existe pas</translation>
    </message>
    <message>
        <source>the copy= option of the PEN command cannot be used at this point.  Typically this error occures when this pen or the copied pen ("%s") is in the middle of a FILL operation.</source>
        <comment>97</comment>
        <translation>l'option copy= de la commande PEN ne peut pas servir ici.  Cette erreur arrive en général quand ce stylo ou le stylo copié ("%s") est au milieu d'un FILL.</translation>
    </message>
    <message>
        <source>element [%d] in the list (the second argument of join()) is neither a string nor a number. </source>
        <comment>98</comment>
        <translation>l'élément [%d] de la liste (le deuxième argument de join()) n'est ni une chaîne ni un nombre. </translation>
    </message>
    <message>
        <source>sorry, this version of Scribbix cannot handle more than %d arguments to the format() or sprintf() built-in functions.</source>
        <comment>99</comment>
        <translation>désolé, cette version de Scribbix ne peut pas passer plus de %d arguments aux fonctions intégrées format() ou sprintf().</translation>
    </message>
    <message>
        <source>the format specification in format() or sprintf() requires more arguments than the %d that were provided.</source>
        <comment>100</comment>
        <translation>la spécification de format dans format() ou sprintf() demande plus d'arguments que les %d donnés.</translation>
    </message>
    <message>
        <source>illegal '%s' format specification in format() or sprintf()</source>
        <comment>101</comment>
        <translation>spécification de format '%s' incorrecte dans format() ou sprintf()</translation>
    </message>
    <message>
        <source>illegal second parameter "%s" in openFile(): only "&gt;", "&gt;&gt;" and "&lt;" can be used.</source>
        <comment>102</comment>
        <translation>deuxième paramètre "%s" incorrect dans openFile() : seuls "&gt;", "&gt;&gt;" et "&lt;" sont permis.</translation>
    </message>
    <message>
        <source>file i/o error occured; the requested operation could not be completed.</source>
        <comment>103</comment>
        <translation>une erreur d'entrée-sortie de fichier s'est produite ; l'opération demandée n'a pas pu se faire.</translation>
    </message>
    <message>
        <source>a file handle argument must be a simple variable, an element of an associative array, or an element of a list.  It cannot be anything else.</source>
        <comment>104</comment>
        <translation>un argument de descripteur de fichier doit être une variable simple, un élément de tableau associatif ou un élément de liste.  Rien d'autre n'est permis.</translation>
    </message>
    <message>
        <source>illegal file handle -- perhaps the associated file is closed, or maybe the file handle was modified since it was set by openFile()</source>
        <comment>105</comment>
        <translation>descripteur de fichier incorrect -- le fichier est peut-être fermé, ou le descripteur a été modifié depuis que openFile() l'a fixé</translation>
    </message>
    <message>
        <source>the pen's radius parameter must be greater than or equal zero </source>
        <comment>106</comment>
        <translation>le paramètre radius du stylo doit être supérieur ou égal à zéro </translation>
    </message>
    <message>
        <source>Scribbix ran out of memory.  This typically happens when a string, a list or an associative array grows without end (it reached %ld MB)</source>
        <comment>107</comment>
        <translation>Scribbix n'a plus de mémoire.  Cela arrive souvent quand une chaîne, une liste ou un tableau associatif grandit sans fin (il a atteint %ld Mo)</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld ms</source>
        <comment>108</comment>
        <translation>l'évaluation a été arrêtée : l'expression calculait encore après %ld ms</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld statements</source>
        <comment>109</comment>
        <translation>l'évaluation a été arrêtée : l'expression calculait encore après %ld instructions</translation>
    </message>
    <message>
        <source>the evaluation was stopped</source>
        <comment>110</comment>
        <translation>l'évaluation a été arrêtée</translation>
    </message>
</context>
</TS>
