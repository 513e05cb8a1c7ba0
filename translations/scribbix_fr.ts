<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>QObject</name>
        <message>
            <source>Interface Size</source>
            <translation>Taille de l’interface</translation>
        </message>
        <message>
            <source>Size of menus, toolbars, docks, dialogs and help (%):</source>
            <translation>Taille des menus, barres d’outils, panneaux, boîtes de dialogue et de l’aide (%) :</translation>
        </message>
    </context>
    <context>
        <name>SX</name>
        <message>
            <source>Paused at line %1</source>
            <translation>En pause à la ligne %1</translation>
        </message>
        <message>
            <source>After the run of %1</source>
            <translation>Après l’exécution de %1</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save the active program</source>
            <translation>Enregistrer le programme actif</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>Save the active program with a new name</source>
            <translation>Enregistrer le programme actif sous un nouveau nom</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Undo the last action</source>
            <translation>Annuler la dernière action</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>Redo the last action undone</source>
            <translation>Rétablir la dernière action annulée</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Co&amp;uper</translation>
        </message>
        <message>
            <source>Cut the selection and put it on the Clipboard</source>
            <translation>Couper la sélection et la placer dans le Presse-papiers</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>C&amp;oller</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents</source>
            <translation>Insérer le contenu du Presse-papiers</translation>
        </message>
        <message>
            <source>Paste &amp;Special...</source>
            <translation>Collage &amp;spécial...</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents as text</source>
            <translation>Insérer le contenu du Presse-papiers comme texte</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <translation>Sélectionner &amp;tout</translation>
        </message>
        <message>
            <source>Select the entire program</source>
            <translation>Sélectionner tout le programme</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>Rec&amp;hercher...</translation>
        </message>
        <message>
            <source>Find the specified text</source>
            <translation>Rechercher le texte indiqué</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>Rechercher le sui&amp;vant</translation>
        </message>
        <message>
            <source>Find the next occurrence</source>
            <translation>Rechercher l’occurrence suivante</translation>
        </message>
        <message>
            <source>R&amp;eplace...</source>
            <translation>Rem&amp;placer...</translation>
        </message>
        <message>
            <source>Replace specific text with different text</source>
            <translation>Remplacer un texte par un autre</translation>
        </message>
        <message>
            <source>&amp;Go</source>
            <translation>&amp;Exécuter</translation>
        </message>
        <message>
            <source>Run the program</source>
            <translation>Exécuter le programme</translation>
        </message>
        <message>
            <source>Run the program and compare its drawing with a target file</source>
            <translation>Exécuter le programme et comparer son dessin à un fichier cible</translation>
        </message>
        <message>
            <source>Targets (*.target);;All files (*)</source>
            <translation>Cibles (*.target);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>&amp;Evaluate...</source>
            <translation>Év&amp;aluer...</translation>
        </message>
        <message>
            <source>Evaluate an expression</source>
            <translation>Évaluer une expression</translation>
        </message>
        <message>
            <source>&amp;Beautify</source>
            <translation>&amp;Mettre en forme</translation>
        </message>
        <message>
            <source>Spell the keywords as the language does</source>
            <translation>Écrire les mots-clés comme le langage les écrit</translation>
        </message>
        <message>
            <source>Indent &amp;Right</source>
            <translation>Indenter à &amp;droite</translation>
        </message>
        <message>
            <source>Indent the selected lines one more tab</source>
            <translation>Indenter les lignes sélectionnées d’une tabulation de plus</translation>
        </message>
        <message>
            <source>Indent &amp;Left</source>
            <translation>Indenter à &amp;gauche</translation>
        </message>
        <message>
            <source>Indent the selected lines one tab less</source>
            <translation>Indenter les lignes sélectionnées d’une tabulation de moins</translation>
        </message>
        <message>
            <source>&amp;Comment/Uncomment</source>
            <translation>&amp;Commenter/Décommenter</translation>
        </message>
        <message>
            <source>Comment or uncomment the selected lines</source>
            <translation>Mettre en commentaire les lignes sélectionnées, ou les rétablir</translation>
        </message>
        <message>
            <source>Select the Pen's &amp;Font...</source>
            <translation>&amp;Police du stylo...</translation>
        </message>
        <message>
            <source>Type a PEN command with font selection arguments
Select the pen's font</source>
            <translation>Écrire une commande PEN avec les arguments de la police choisie
Choisir la police du stylo</translation>
        </message>
        <message>
            <source>Select a C&amp;olor...</source>
            <translation>C&amp;ouleur...</translation>
        </message>
        <message>
            <source>Type a selected color as R, G, B numbers
Select color R,G,B</source>
            <translation>Écrire la couleur choisie en nombres R, G, B
Choisir une couleur R,G,B</translation>
        </message>
        <message>
            <source>Import a &amp;Picture...</source>
            <translation>Importer une &amp;image...</translation>
        </message>
        <message>
            <source>Import a picture from a .BMP file</source>
            <translation>Importer une image depuis un fichier .BMP</translation>
        </message>
        <message>
            <source>Import a &amp;Sound...</source>
            <translation>Importer un &amp;son...</translation>
        </message>
        <message>
            <source>Import a sound from a .WAV file</source>
            <translation>Importer un son depuis un fichier .WAV</translation>
        </message>
        <message>
            <source>Look at the sounds and pictures</source>
            <translation>Voir les sons et les images</translation>
        </message>
        <message>
            <source>Delete the pictures and sounds no open program names</source>
            <translation>Supprimer les images et les sons qu’aucun programme ouvert ne nomme</translation>
        </message>
        <message>
            <source>Insert Pi</source>
            <translation>Insérer Pi</translation>
        </message>
        <message>
            <source>Insert the Greek letter "Pi" into the text</source>
            <translation>Insérer la lettre grecque « Pi » dans le texte</translation>
        </message>
        <message>
            <source>Show the menus, dialogs and messages in this language</source>
            <translation>Afficher les menus, les boîtes de dialogue et les messages dans cette langue</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>Create a new program</source>
            <translation>Créer un nouveau programme</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Ouvrir...</translation>
        </message>
        <message>
            <source>Open an existing program</source>
            <translation>Ouvrir un programme existant</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Close the active window</source>
            <translation>Fermer la fenêtre active</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimer...</translation>
        </message>
        <message>
            <source>Print the active window</source>
            <translation>Imprimer la fenêtre active</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Aperçu a&amp;vant impression</translation>
        </message>
        <message>
            <source>Display full pages</source>
            <translation>Afficher des pages entières</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>&amp;Configuration de l’impression...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Changer l’imprimante et les options d’impression</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Quit Scribbix</source>
            <translation>Quitter Scribbix</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>Copy the selection and put it on the Clipboard</source>
            <translation>Copier la sélection et la placer dans le Presse-papiers</translation>
        </message>
        <message>
            <source>Pen &amp;Tracer</source>
            <translation>&amp;Suivi des stylos</translation>
        </message>
        <message>
            <source>Show every pen as an arrow while a program runs
Pen Tracer: show every pen as an arrow while a program runs</source>
            <translation>Montrer chaque stylo sous forme de flèche pendant l’exécution d’un programme
Suivi des stylos : montrer chaque stylo sous forme de flèche pendant l’exécution</translation>
        </message>
        <message>
            <source>&amp;Memory Limit...</source>
            <translation>&amp;Limite de mémoire...</translation>
        </message>
        <message>
            <source>Set how much memory a program's values may take</source>
            <translation>Définir la mémoire que les valeurs d’un programme peuvent occuper</translation>
        </message>
        <message>
            <source>&amp;Full Speed</source>
            <translation>&amp;Vitesse maximale</translation>
        </message>
        <message>
            <source>Run programs at full speed</source>
            <translation>Exécuter les programmes à vitesse maximale</translation>
        </message>
        <message>
            <source>F&amp;ast</source>
            <translation>Rap&amp;ide</translation>
        </message>
        <message>
            <source>Run programs fast, showing each statement as it runs</source>
            <translation>Exécuter les programmes rapidement en montrant chaque instruction</translation>
        </message>
        <message>
            <source>Slo&amp;w</source>
            <translation>&amp;Lent</translation>
        </message>
        <message>
            <source>Run programs slowly, showing each statement as it runs</source>
            <translation>Exécuter les programmes lentement en montrant chaque instruction</translation>
        </message>
        <message>
            <source>Step &amp;by Step</source>
            <translation>Instruction par ins&amp;truction</translation>
        </message>
        <message>
            <source>Pause programs before every statement</source>
            <translation>Mettre les programmes en pause avant chaque instruction</translation>
        </message>
        <message>
            <source>Show or hide the variables, calls and pens of the program</source>
            <translation>Afficher ou masquer les variables, les appels et les stylos du programme</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Cascade</translation>
        </message>
        <message>
            <source>Arrange windows so they overlap</source>
            <translation>Disposer les fenêtres en les superposant</translation>
        </message>
        <message>
            <source>Arrange windows as non-overlapping tiles</source>
            <translation>Disposer les fenêtres en mosaïque, sans superposition</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Réorganiser les icônes</translation>
        </message>
        <message>
            <source>Arrange minimised windows at the bottom</source>
            <translation>Disposer les fenêtres réduites en bas</translation>
        </message>
        <message>
            <source>&amp;File/Edit ToolBar</source>
            <translation>Barre d’outils &amp;Fichier/Édition</translation>
        </message>
        <message>
            <source>Show or hide the File/Edit toolbar</source>
            <translation>Afficher ou masquer la barre d’outils Fichier/Édition</translation>
        </message>
        <message>
            <source>&amp;Tools ToolBar</source>
            <translation>Barre d’outils &amp;Outils</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Afficher ou masquer la barre d’outils Outils</translation>
        </message>
        <message>
            <source>&amp;Go/Debug ToolBar</source>
            <translation>Barre d’outils E&amp;xécution/Débogage</translation>
        </message>
        <message>
            <source>Show or hide the Go/Debug toolbar</source>
            <translation>Afficher ou masquer la barre d’outils Exécution/Débogage</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barre d’é&amp;tat</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Afficher ou masquer la barre d’état</translation>
        </message>
        <message>
            <source>&amp;Line Numbers</source>
            <translation>&amp;Numéros de ligne</translation>
        </message>
        <message>
            <source>Show or hide the line numbers of the edit windows</source>
            <translation>Afficher ou masquer les numéros de ligne des fenêtres d’édition</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Sommaire</translation>
        </message>
        <message>
            <source>Open the contents of the language reference</source>
            <translation>Ouvrir le sommaire de la référence du langage</translation>
        </message>
        <message>
            <source>&amp;Help on the Word</source>
            <translation>&amp;Aide sur le mot</translation>
        </message>
        <message>
            <source>Open the reference page of the keyword or function at the caret</source>
            <translation>Ouvrir la page de référence du mot-clé ou de la fonction sous le curseur</translation>
        </message>
        <message>
            <source>&amp;About SX...</source>
            <translation>À &amp;propos de SX...</translation>
        </message>
        <message>
            <source>Display program information and version</source>
            <translation>Afficher les informations et la version du programme</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>Zoom &amp;avant</translation>
        </message>
        <message>
            <source>Show the program or the drawing larger</source>
            <translation>Afficher le programme ou le dessin en plus grand</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Zoom a&amp;rrière</translation>
        </message>
        <message>
            <source>Show the program or the drawing smaller</source>
            <translation>Afficher le programme ou le dessin en plus petit</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>Taille ré&amp;elle</translation>
        </message>
        <message>
            <source>Show the program or the drawing at its own size</source>
            <translation>Afficher le programme ou le dessin à sa taille réelle</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>&amp;Système</translation>
        </message>
        <message>
            <source>Follow the language of the system</source>
            <translation>Suivre la langue du système</translation>
        </message>
        <message>
            <source>Inspector</source>
            <translation>Inspecteur</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Fonction</translation>
        </message>
        <message>
            <source>Called at</source>
            <translation>Appelée à</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>x, y</source>
            <translation>x, y</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>Up/Down</source>
            <translation>Levé/Baissé</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variables</translation>
        </message>
        <message>
            <source>Calls</source>
            <translation>Appels</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Stylos</translation>
        </message>
        <message>
            <source>No program has run yet</source>
            <translation>Aucun programme n’a encore été exécuté</translation>
        </message>
        <message>
            <source>Running…</source>
            <translation>En cours…</translation>
        </message>
        <message>
            <source>Double-click to show the next %1</source>
            <translation>Double-cliquer pour afficher les %1 suivants</translation>
        </message>
        <message>
            <source>Full speed</source>
            <translation>Vitesse maximale</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Rapide</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Lent</translation>
        </message>
        <message>
            <source>Step by step</source>
            <translation>Instruction par instruction</translation>
        </message>
        <message>
            <source>How fast programs run</source>
            <translation>La vitesse d’exécution des programmes</translation>
        </message>
        <message>
            <source>Full speed, or slowed to show each statement as it runs</source>
            <translation>Vitesse maximale, ou ralentie pour montrer chaque instruction exécutée</translation>
        </message>
        <message>
            <source>Exa&amp;mples</source>
            <translation>E&amp;xemples</translation>
        </message>
        <message>
            <source>File/Edit</source>
            <translation>Fichier/Édition</translation>
        </message>
        <message>
            <source>Go/Debug</source>
            <translation>Exécution/Débogage</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Outils</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;ide</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>É&amp;dition</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>E&amp;xécution</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Outils</translation>
        </message>
        <message>
            <source>&amp;Debug</source>
            <translation>Dé&amp;bogage</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Fe&amp;nêtre</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>A&amp;rrêt</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Fichier récent</translation>
        </message>
        <message>
            <source>(none installed)</source>
            <translation>(aucun installé)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Li %1, Col %2</translation>
        </message>
        <message>
            <source>&amp;Go (Rerun)</source>
            <translation>&amp;Exécuter de nouveau</translation>
        </message>
        <message>
            <source>Run the same program again
Run the same program again</source>
            <translation>Exécuter de nouveau le même programme
Exécuter de nouveau le même programme</translation>
        </message>
        <message>
            <source>&amp;Extended Print...</source>
            <translation>Impression éten&amp;due...</translation>
        </message>
        <message>
            <source>Print the RUN window at a chosen scale</source>
            <translation>Imprimer la fenêtre d’exécution à l’échelle choisie</translation>
        </message>
        <message>
            <source>Preview the extended print</source>
            <translation>Afficher un aperçu de l’impression étendue</translation>
        </message>
        <message>
            <source>Export &amp;Drawing...</source>
            <translation>Exporter le des&amp;sin...</translation>
        </message>
        <message>
            <source>Save the drawing as a PNG, SVG or PDF file</source>
            <translation>Enregistrer le dessin dans un fichier PNG, SVG ou PDF</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>Exporter l’&amp;animation...</translation>
        </message>
        <message>
            <source>Run the program again and save what the window shows as an animated GIF or WebP</source>
            <translation>Exécuter de nouveau le programme et enregistrer ce que montre la fenêtre en GIF ou WebP animé</translation>
        </message>
        <message>
            <source>&amp;Fit to Window</source>
            <translation>A&amp;juster à la fenêtre</translation>
        </message>
        <message>
            <source>Scale the drawing to the RUN window</source>
            <translation>Mettre le dessin à l’échelle de la fenêtre d’exécution</translation>
        </message>
        <message>
            <source>&amp;Pause</source>
            <translation>Pa&amp;use</translation>
        </message>
        <message>
            <source>Pause the running program</source>
            <translation>Mettre en pause le programme en cours</translation>
        </message>
        <message>
            <source>Single &amp;Step</source>
            <translation>&amp;Pas à pas</translation>
        </message>
        <message>
            <source>Run one statement; a function it calls runs through without stopping
Run one statement; a function it calls runs through without stopping</source>
            <translation>Exécuter une instruction ; une fonction qu’elle appelle s’exécute sans s’arrêter
Exécuter une instruction ; une fonction qu’elle appelle s’exécute sans s’arrêter</translation>
        </message>
        <message>
            <source>Step &amp;Into</source>
            <translation>Pas à pas &amp;détaillé</translation>
        </message>
        <message>
            <source>Run one statement, stopping at the start of a function it calls
Run one statement, stopping at the start of a function it calls</source>
            <translation>Exécuter une instruction en s’arrêtant au début d’une fonction qu’elle appelle
Exécuter une instruction en s’arrêtant au début d’une fonction qu’elle appelle</translation>
        </message>
        <message>
            <source>Step &amp;Out</source>
            <translation>Pas à pas &amp;sortant</translation>
        </message>
        <message>
            <source>Run until the function the program is paused in returns, then stop
Run until the function the program is paused in returns, then stop</source>
            <translation>Exécuter jusqu’au retour de la fonction où le programme est en pause, puis s’arrêter
Exécuter jusqu’au retour de la fonction où le programme est en pause, puis s’arrêter</translation>
        </message>
        <message>
            <source>&amp;Continue</source>
            <translation>&amp;Continuer</translation>
        </message>
        <message>
            <source>Continue the paused program</source>
            <translation>Reprendre le programme en pause</translation>
        </message>
        <message>
            <source>Stop the running program</source>
            <translation>Arrêter le programme en cours</translation>
        </message>
        <message>
            <source>Show &amp;What This Line Drew</source>
            <translation>&amp;Montrer ce que cette ligne a dessiné</translation>
        </message>
        <message>
            <source>Outline in the RUN window what the caret's statement drew in the last run</source>
            <translation>Entourer dans la fenêtre d’exécution ce que l’instruction du curseur a dessiné lors de la dernière exécution</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>&amp;Chronologie du dessin</translation>
        </message>
        <message>
            <source>Play the last run's drawing back step by step</source>
            <translation>Rejouer pas à pas le dessin de la dernière exécution</translation>
        </message>
        <message>
            <source>W&amp;hich Statement Drew This?</source>
            <translation>&amp;Quelle instruction a dessiné ceci ?</translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it (or Ctrl+click at any time)</source>
            <translation>Cliquer sur le dessin pour trouver l’instruction qui l’a dessiné (ou Ctrl+clic à tout moment)</translation>
        </message>
        <message>
            <source>Welcome to Scribbix!</source>
            <translation>Bienvenue dans Scribbix !</translation>
        </message>
        <message>
            <source>Scribbix version %1</source>
            <translation>Scribbix version %1</translation>
        </message>
        <message>
            <source>Write turtle-graphics programs and watch them draw.</source>
            <translation>Écrivez des programmes de dessin à la tortue et regardez-les dessiner.</translation>
        </message>
        <message>
            <source>Help: the Help menu, or F1 on a word of the program.</source>
            <translation>Aide : le menu Aide, ou F1 sur un mot du programme.</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>SansTitre</translation>
        </message>
        <message>
            <source>%1 (example)</source>
            <translation>%1 (exemple)</translation>
        </message>
        <message>
            <source>Scribbix Files (*.SX)</source>
            <translation>Fichiers Scribbix (*.SX)</translation>
        </message>
        <message>
            <source>Failed to open document.</source>
            <translation>Impossible d’ouvrir le document.</translation>
        </message>
        <message>
            <source>Failed to save document.</source>
            <translation>Impossible d’enregistrer le document.</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Enregistrer les modifications de %1 ?</translation>
        </message>
        <message>
            <source>Scribbix did not end normally last time. These programs had changes that were not saved (%1):

%2
Open them with their changes (Yes), or discard the changes (No)?</source>
            <translation>Scribbix ne s’est pas fermé normalement la dernière fois. Ces programmes avaient des modifications non enregistrées (%1) :

%2
Les ouvrir avec leurs modifications (Oui), ou abandonner les modifications (Non) ?</translation>
        </message>
        <message>
            <source>%1 (recovered)</source>
            <translation>%1 (récupéré)</translation>
        </message>
        <message>
            <source>Memory Limit</source>
            <translation>Limite de mémoire</translation>
        </message>
        <message>
            <source>Megabytes that a program's strings, lists and associative arrays may take
(0: the default, %1 MB on this computer):</source>
            <translation>Mégaoctets que les chaînes, listes et tableaux associatifs d’un programme peuvent occuper
(0 : la valeur par défaut, %1 Mo sur cet ordinateur) :</translation>
        </message>
        <message>
            <source>&amp;Check Against Target...</source>
            <translation>&amp;Comparer avec une cible...</translation>
        </message>
        <message>
            <source>Sou&amp;nds &amp;&amp; Pictures...</source>
            <translation>So&amp;ns &amp;&amp; images...</translation>
        </message>
        <message>
            <source>Remove &amp;Unused Pictures and Sounds...</source>
            <translation>S&amp;upprimer les images et sons inutilisés...</translation>
        </message>
        <message>
            <source>Ins&amp;pector</source>
            <translation>&amp;Inspecteur</translation>
        </message>
        <message>
            <source>T&amp;ile</source>
            <translation>&amp;Mosaïque</translation>
        </message>
        <message>
            <source>Lang&amp;uage</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>Extended Print Previe&amp;w...</source>
            <translation>Aperçu de l’impression étend&amp;ue...</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>A&amp;rrêter</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Ligne %1 : %2.</translation>
        </message>
        <message>
            <source>Evaluate</source>
            <translation>Évaluer</translation>
        </message>
        <message>
            <source>continuous
evaluation</source>
            <translation>évaluation
continue</translation>
        </message>
        <message>
            <source>Scribbix Expression Evaluator</source>
            <translation>Évaluateur d’expressions de Scribbix</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Insérer</translation>
        </message>
        <message>
            <source>the source expression:</source>
            <translation>l’expression source :</translation>
        </message>
        <message>
            <source>Scribbix's interpretation:</source>
            <translation>L’interprétation de Scribbix :</translation>
        </message>
        <message>
            <source>computed value:</source>
            <translation>valeur calculée :</translation>
        </message>
        <message>
            <source>Match &amp;case</source>
            <translation>Respecter la &amp;casse</translation>
        </message>
        <message>
            <source>Match &amp;whole word only</source>
            <translation>Mot &amp;entier uniquement</translation>
        </message>
        <message>
            <source>&amp;Find Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Fi&amp;nd what:</source>
            <translation>&amp;Rechercher :</translation>
        </message>
        <message>
            <source>Re&amp;place with:</source>
            <translation>Rem&amp;placer par :</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Vers le &amp;haut</translation>
        </message>
        <message>
            <source>&amp;Down</source>
            <translation>Vers le &amp;bas</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>Re&amp;mplacer</translation>
        </message>
        <message>
            <source>Replace &amp;All</source>
            <translation>Remplacer &amp;tout</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Picture Import</source>
            <translation>Importation d’image</translation>
        </message>
        <message>
            <source>Import Sound</source>
            <translation>Importer un son</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>picture name</source>
            <translation>nom de l’image</translation>
        </message>
        <message>
            <source>anchor x coord (pixels from the left edge)</source>
            <translation>ancre, coordonnée x (pixels depuis le bord gauche)</translation>
        </message>
        <message>
            <source>anchor y coord (pixels from the top edge)</source>
            <translation>ancre, coordonnée y (pixels depuis le bord supérieur)</translation>
        </message>
        <message>
            <source>file</source>
            <translation>fichier</translation>
        </message>
        <message>
            <source>sound name</source>
            <translation>nom du son</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORTER</translation>
        </message>
        <message>
            <source>select another sound</source>
            <translation>choisir un autre son</translation>
        </message>
        <message>
            <source>PLAY the sound</source>
            <translation>ÉCOUTER le son</translation>
        </message>
        <message>
            <source>Sound and Picture Wizard</source>
            <translation>Assistant des sons et des images</translation>
        </message>
        <message>
            <source>          INSERT
the statement at left</source>
            <translation>          INSÉRER
l’instruction à gauche</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Sons</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Page %1</translation>
        </message>
        <message>
            <source>Printed by Scribbix %1</source>
            <translation>Imprimé par Scribbix %1</translation>
        </message>
        <message>
            <source>You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.</source>
            <translation>Le mode //RunMe ne fonctionne pas avec un programme non enregistré.  Enregistrez-le puis relancez-le.</translation>
        </message>
        <message>
            <source>Could not read the target %1: %2. The program was not run.</source>
            <translation>Impossible de lire la cible %1 : %2. Le programme n’a pas été exécuté.</translation>
        </message>
        <message>
            <source>Could not save the document; //RunMe mode aborted</source>
            <translation>Impossible d’enregistrer le document ; mode //RunMe interrompu</translation>
        </message>
        <message>
            <source>Characters that program text cannot hold were replaced by "?".</source>
            <translation>Les caractères qu’un texte de programme ne peut pas contenir ont été remplacés par « ? ».</translation>
        </message>
        <message>
            <source>Line %1 has %2 characters: an Edit window holds lines of up to %3 characters.</source>
            <translation>La ligne %1 compte %2 caractères : une fenêtre d’édition accepte des lignes de %3 caractères au plus.</translation>
        </message>
        <message>
            <source>some pictures were not deleted</source>
            <translation>certaines images n’ont pas été supprimées</translation>
        </message>
        <message>
            <source>Remove Unused Pictures and Sounds</source>
            <translation>Supprimer les images et sons inutilisés</translation>
        </message>
        <message>
            <source>These names appear nowhere in the open programs. A name a program computes is not seen: clear the mark of any you want to keep.</source>
            <translation>Ces noms n’apparaissent dans aucun programme ouvert. Un nom qu’un programme calcule n’est pas vu : décochez ceux que vous voulez garder.</translation>
        </message>
        <message>
            <source>every picture and sound is named in a program</source>
            <translation>chaque image et chaque son est nommé dans un programme</translation>
        </message>
        <message>
            <source>The anchor is the point of the picture that is placed at the pen's position. It is counted in pixels from the picture's top-left corner.</source>
            <translation>L’ancre est le point de l’image placé à la position du stylo. Elle se compte en pixels depuis le coin supérieur gauche de l’image.</translation>
        </message>
        <message>
            <source>Bitmap (*.BMP) files</source>
            <translation>Fichiers bitmap (*.BMP)</translation>
        </message>
        <message>
            <source>Bitmap (*.bmp) files</source>
            <translation>Fichiers bitmap (*.bmp)</translation>
        </message>
        <message>
            <source>Sound (*.WAV) files</source>
            <translation>Fichiers son (*.WAV)</translation>
        </message>
        <message>
            <source>Sound (*.wav) files</source>
            <translation>Fichiers son (*.wav)</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Veuillez saisir un nombre entier.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
        </message>
        <message>
            <source>Cannot find "%1".</source>
            <translation>Impossible de trouver « %1 ».</translation>
        </message>
        <message>
            <source>Passed the end of the program; searched on from the start.</source>
            <translation>Fin du programme atteinte ; la recherche a repris au début.</translation>
        </message>
        <message>
            <source>Passed the start of the program; searched on from the end.</source>
            <translation>Début du programme atteint ; la recherche a repris à la fin.</translation>
        </message>
        <message>
            <source>Replaced 1 occurrence.</source>
            <translation>1 occurrence remplacée.</translation>
        </message>
        <message>
            <source>Replaced %1 occurrences.</source>
            <translation>%1 occurrences remplacées.</translation>
        </message>
        <message>
            <source>An error was found while running a Scribbix program:</source>
            <translation>Une erreur a été trouvée pendant l’exécution d’un programme Scribbix :</translation>
        </message>
        <message>
            <source>go to the source code where the error occured</source>
            <translation>aller à l’endroit du programme où l’erreur s’est produite</translation>
        </message>
        <message>
            <source>Highlight the
       HALT</source>
            <translation>Surligner le
       HALT</translation>
        </message>
        <message>
            <source>program execution stopped</source>
            <translation>exécution du programme arrêtée</translation>
        </message>
        <message>
            <source>highlight the last statement</source>
            <translation>surligner la dernière instruction</translation>
        </message>
        <message>
            <source>Run-Time Error</source>
            <translation>Erreur d’exécution</translation>
        </message>
        <message>
            <source>Halt</source>
            <translation>Halt</translation>
        </message>
        <message>
            <source>Program Stopped</source>
            <translation>Programme arrêté</translation>
        </message>
        <message>
            <source>Compile Error</source>
            <translation>Erreur de compilation</translation>
        </message>
        <message>
            <source>line %1 of %2</source>
            <translation>ligne %1 de %2</translation>
        </message>
        <message>
            <source>line %1</source>
            <translation>ligne %1</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exporter l’animation</translation>
        </message>
        <message>
            <source>GIF animation (*.gif);;WebP animation (*.webp)</source>
            <translation>Animation GIF (*.gif);;Animation WebP (*.webp)</translation>
        </message>
        <message>
            <source>An animation can be saved as .gif or .webp: the file name's extension chooses the format.</source>
            <translation>Une animation peut être enregistrée en .gif ou .webp : l’extension du nom de fichier choisit le format.</translation>
        </message>
        <message>
            <source>The program reads %1, so its run cannot be exported: nobody is there to answer it.</source>
            <translation>Le programme lit %1 : son exécution ne peut pas être exportée, personne n’est là pour répondre.</translation>
        </message>
        <message>
            <source>The animation could not be written to %1.</source>
            <translation>Impossible d’écrire l’animation dans %1.</translation>
        </message>
        <message>
            <source>Animated WebP</source>
            <translation>WebP animé</translation>
        </message>
        <message>
            <source>Frames per &amp;second:</source>
            <translation>Images par &amp;seconde :</translation>
        </message>
        <message>
            <source>Full: pictures move, the drawing appears at once</source>
            <translation>Maximale : les images bougent, le dessin apparaît d’un coup</translation>
        </message>
        <message>
            <source>Drawing speed, as the Drawing Timeline plays</source>
            <translation>Vitesse de dessin, comme la chronologie du dessin la rejoue</translation>
        </message>
        <message>
            <source>Drawing s&amp;peed:</source>
            <translation>&amp;Vitesse du dessin :</translation>
        </message>
        <message>
            <source>The window's</source>
            <translation>Celle de la fenêtre</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>Moitié</translation>
        </message>
        <message>
            <source>Twice</source>
            <translation>Double</translation>
        </message>
        <message>
            <source>%1, %2 x %3</source>
            <translation>%1, %2 x %3</translation>
        </message>
        <message>
            <source>Si&amp;ze:</source>
            <translation>&amp;Taille :</translation>
        </message>
        <message>
            <source>&amp;Loop (else play once)</source>
            <translation>&amp;Boucler (sinon jouer une fois)</translation>
        </message>
        <message>
            <source>Length at &amp;most:</source>
            <translation>&amp;Durée maximale :</translation>
        </message>
        <message>
            <source>Exporting %1...</source>
            <translation>Exportation de %1...</translation>
        </message>
        <message>
            <source>Exported %1 frames, %2 s, to %3</source>
            <translation>%1 images, %2 s, exportées vers %3</translation>
        </message>
        <message>
            <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
            <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
        </message>
        <message>
            <source>A drawing can be saved as .png, .svg or .pdf: the file name's extension chooses the format.</source>
            <translation>Un dessin peut être enregistré en .png, .svg ou .pdf : l’extension du nom de fichier choisit le format.</translation>
        </message>
        <message>
            <source>This drawing was made with animation or input (the mouse, keys, a form or the pen tracer), so running the program again would not draw it the same way. It can only be saved as a PNG at the window's size.</source>
            <translation>Ce dessin a été fait avec une animation ou des entrées (la souris, le clavier, un formulaire ou le suivi des stylos) : une nouvelle exécution ne le dessinerait pas de la même façon. Il ne peut être enregistré qu’en PNG à la taille de la fenêtre.</translation>
        </message>
        <message>
            <source>The drawing could not be written to %1.</source>
            <translation>Impossible d’écrire le dessin dans %1.</translation>
        </message>
        <message>
            <source>Export Drawing</source>
            <translation>Exporter le dessin</translation>
        </message>
        <message>
            <source>The window's size, %1 x %2</source>
            <translation>La taille de la fenêtre, %1 x %2</translation>
        </message>
        <message>
            <source>Twice the size, %1 x %2 (runs the program again)</source>
            <translation>Deux fois plus grand, %1 x %2 (exécute de nouveau le programme)</translation>
        </message>
        <message>
            <source>A larger or smaller canvas (runs the program again):</source>
            <translation>Une toile plus grande ou plus petite (exécute de nouveau le programme) :</translation>
        </message>
        <message>
            <source>Run Window Print</source>
            <translation>Impression de la fenêtre d’exécution</translation>
        </message>
        <message>
            <source>Run the SX Program again, this time with width()=%1 and height()=%2, print the results.</source>
            <translation>Exécuter de nouveau le programme SX, cette fois avec width()=%1 et height()=%2, et imprimer le résultat.</translation>
        </message>
        <message>
            <source> 0.5x reduction</source>
            <translation> réduction 0,5x</translation>
        </message>
        <message>
            <source>1x (print to scale)</source>
            <translation>1x (imprimer à l’échelle)</translation>
        </message>
        <message>
            <source>2x magnification</source>
            <translation>agrandissement 2x</translation>
        </message>
        <message>
            <source>maximum fit in page</source>
            <translation>ajusté au maximum à la page</translation>
        </message>
        <message>
            <source>Print Screen</source>
            <translation>Imprimer l’écran</translation>
        </message>
        <message>
            <source>Re-run and Print</source>
            <translation>Réexécuter et imprimer</translation>
        </message>
        <message>
            <source>write a program, run it, watch it draw</source>
            <translation>écrire un programme, l’exécuter, le regarder dessiner</translation>
        </message>
        <message>
            <source>1 picture</source>
            <translation>1 image</translation>
        </message>
        <message>
            <source>%1 pictures</source>
            <translation>%1 images</translation>
        </message>
        <message>
            <source>1 sound</source>
            <translation>1 son</translation>
        </message>
        <message>
            <source>%1 sounds</source>
            <translation>%1 sons</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>enregistré</translation>
        </message>
        <message>
            <source>saved with %1</source>
            <translation>enregistré avec %1</translation>
        </message>
        <message>
            <source> and </source>
            <translation> et </translation>
        </message>
        <message>
            <source>speed, pixels/second</source>
            <translation>vitesse, pixels/seconde</translation>
        </message>
        <message>
            <source>trail mode</source>
            <translation>mode de trace</translation>
        </message>
        <message>
            <source>above/under</source>
            <translation>dessus/dessous</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>point final</translation>
        </message>
        <message>
            <source>Show the desktop's colours, kept readable</source>
            <translation>Afficher les couleurs du bureau, en les gardant lisibles</translation>
        </message>
        <message>
            <source>&amp;Light</source>
            <translation>&amp;Clair</translation>
        </message>
        <message>
            <source>Show dark text on light grounds</source>
            <translation>Afficher du texte foncé sur fond clair</translation>
        </message>
        <message>
            <source>&amp;Dark</source>
            <translation>S&amp;ombre</translation>
        </message>
        <message>
            <source>Show light text on dark grounds</source>
            <translation>Afficher du texte clair sur fond foncé</translation>
        </message>
        <message>
            <source>&amp;High Contrast</source>
            <translation>Contraste é&amp;levé</translation>
        </message>
        <message>
            <source>Show white and bright colours on black</source>
            <translation>Afficher du blanc et des couleurs vives sur du noir</translation>
        </message>
        <message>
            <source>Interface Si&amp;ze...</source>
            <translation>&amp;Zoom de l’interface...</translation>
        </message>
        <message>
            <source>Make menus, toolbars, docks, dialogs and help larger, for a projector</source>
            <translation>Agrandir les menus, les barres d’outils, les panneaux, les boîtes de dialogue et l’aide, pour un projecteur</translation>
        </message>
        <message>
            <source>Th&amp;eme</source>
            <translation>Co&amp;uleurs</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>&amp;Décrire le dessin...</translation>
        </message>
        <message>
            <source>Say in words what the last run drew</source>
            <translation>Dire en mots ce que la dernière exécution a dessiné</translation>
        </message>
    </context>
    <context>
        <name>SX_DescribeDialog</name>
        <message>
            <source>Describe Drawing</source>
            <translation>Décrire le dessin</translation>
        </message>
        <message>
            <source>What the drawing holds</source>
            <translation>Ce que contient le dessin</translation>
        </message>
    </context>
    <context>
        <name>SX_EditView</name>
        <message>
            <source>Program source</source>
            <translation>Source du programme</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Ligne %1, colonne %2</translation>
        </message>
    </context>
    <context>
        <name>SX_ExportSizeDialog</name>
        <message>
            <source>Width</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
    </context>
    <context>
        <name>SX_HelpWindow</name>
        <message>
            <source>Filter topics</source>
            <translation>Filtrer les sujets</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>Topics</source>
            <translation>Sujets</translation>
        </message>
        <message>
            <source>Help topic</source>
            <translation>Sujet d’aide</translation>
        </message>
    </context>
    <context>
        <name>SX_InkTimeline</name>
        <message>
            <source>Back to the start</source>
            <translation>Revenir au début</translation>
        </message>
        <message>
            <source>One primitive back</source>
            <translation>Un élément en arrière</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>One primitive forward</source>
            <translation>Un élément en avant</translation>
        </message>
        <message>
            <source>To the end</source>
            <translation>Aller à la fin</translation>
        </message>
        <message>
            <source>Primitives a second</source>
            <translation>Éléments par seconde</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 sur %2</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Drawing Timeline</source>
            <translation>Chronologie du dessin</translation>
        </message>
        <message>
            <source>Drawing step</source>
            <translation>Étape du dessin</translation>
        </message>
        <message>
            <source>Playback speed</source>
            <translation>Vitesse de lecture</translation>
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
            <translation>Les variables, les appels et les stylos du programme en pause</translation>
        </message>
        <message>
            <source>Program state</source>
            <translation>État du programme</translation>
        </message>
        <message>
            <source>Inspector pages</source>
            <translation>Pages de l’inspecteur</translation>
        </message>
    </context>
    <context>
        <name>SX_LineNumberArea</name>
        <message>
            <source>Line numbers</source>
            <translation>Numéros de ligne</translation>
        </message>
    </context>
    <context>
        <name>SX_MainFrame</name>
        <message>
            <source>Program windows</source>
            <translation>Fenêtres des programmes</translation>
        </message>
        <message>
            <source>Status bar</source>
            <translation>Barre d’état</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Caret position</source>
            <translation>Position du curseur</translation>
        </message>
        <message>
            <source>%1 toolbar</source>
            <translation>Barre d’outils %1</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>%1 on</source>
            <translation>%1 activé</translation>
        </message>
        <message>
            <source>%1 off</source>
            <translation>%1 désactivé</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Ligne %1, colonne %2</translation>
        </message>
    </context>
    <context>
        <name>SX_MediaWizard</name>
        <message>
            <source>Play</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Play the selected sound</source>
            <translation>Écouter le son choisi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Sons</translation>
        </message>
        <message>
            <source>Statement to insert</source>
            <translation>Instruction à insérer</translation>
        </message>
    </context>
    <context>
        <name>SX_RunInk</name>
        <message>
            <source>Nothing was drawn there</source>
            <translation>Rien n’a été dessiné ici</translation>
        </message>
        <message>
            <source>This line drew nothing in the last run</source>
            <translation>Cette ligne n’a rien dessiné lors de la dernière exécution</translation>
        </message>
        <message numerus="yes">
            <source>This line drew %n primitive(s)</source>
            <translation>
                <numerusform>Cette ligne a dessiné %n élément</numerusform>
                <numerusform>Cette ligne a dessiné %n éléments</numerusform>
            </translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it</source>
            <translation>Cliquer sur le dessin pour trouver l’instruction qui l’a dessiné</translation>
        </message>
        <message>
            <source>The first %1 steps are no longer kept, only the picture they left</source>
            <translation>Les %1 premières étapes ne sont plus conservées, seulement l’image qu’elles ont laissée</translation>
        </message>
        <message>
            <source>One of the first %1 steps drew this; they are no longer kept</source>
            <translation>L’une des %1 premières étapes a dessiné ceci ; elles ne sont plus conservées</translation>
        </message>
    </context>
    <context>
        <name>SX_RunView</name>
        <message>
            <source>&amp;Which Statement Drew This?</source>
            <translation>&amp;Quelle instruction a dessiné ceci ?</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>&amp;Chronologie du dessin</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>Exporter l’&amp;animation...</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Dessin</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>&amp;Décrire le dessin...</translation>
        </message>
    </context>
    <context>
        <name>SX_SoundImportDlg</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
</TS>
