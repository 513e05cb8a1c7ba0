<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>QObject</name>
        <message>
            <source>Interface Size</source>
            <translation>Tamaño de la interfaz</translation>
        </message>
        <message>
            <source>Size of menus, toolbars, docks, dialogs and help (%):</source>
            <translation>Tamaño de los menús, barras de herramientas, paneles, diálogos y ayuda (%):</translation>
        </message>
    </context>
    <context>
        <name>SX</name>
        <message>
            <source>Paused at line %1</source>
            <translation>En pausa en la línea %1</translation>
        </message>
        <message>
            <source>After the run of %1</source>
            <translation>Tras la ejecución de %1</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Save the active program</source>
            <translation>Guardar el programa activo</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Guardar c&amp;omo...</translation>
        </message>
        <message>
            <source>Save the active program with a new name</source>
            <translation>Guardar el programa activo con otro nombre</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Deshacer</translation>
        </message>
        <message>
            <source>Undo the last action</source>
            <translation>Deshacer la última acción</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rehacer</translation>
        </message>
        <message>
            <source>Redo the last action undone</source>
            <translation>Rehacer la última acción deshecha</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Cor&amp;tar</translation>
        </message>
        <message>
            <source>Cut the selection and put it on the Clipboard</source>
            <translation>Cortar la selección y ponerla en el Portapapeles</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Pegar</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents</source>
            <translation>Insertar el contenido del Portapapeles</translation>
        </message>
        <message>
            <source>Paste &amp;Special...</source>
            <translation>Pegado &amp;especial...</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents as text</source>
            <translation>Insertar el contenido del Portapapeles como texto</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <translation>Seleccionar t&amp;odo</translation>
        </message>
        <message>
            <source>Select the entire program</source>
            <translation>Seleccionar todo el programa</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Buscar...</translation>
        </message>
        <message>
            <source>Find the specified text</source>
            <translation>Buscar el texto indicado</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>Buscar &amp;siguiente</translation>
        </message>
        <message>
            <source>Find the next occurrence</source>
            <translation>Buscar la siguiente aparición</translation>
        </message>
        <message>
            <source>R&amp;eplace...</source>
            <translation>Reempla&amp;zar...</translation>
        </message>
        <message>
            <source>Replace specific text with different text</source>
            <translation>Reemplazar un texto por otro</translation>
        </message>
        <message>
            <source>&amp;Go</source>
            <translation>&amp;Ejecutar</translation>
        </message>
        <message>
            <source>Run the program</source>
            <translation>Ejecutar el programa</translation>
        </message>
        <message>
            <source>Run the program and compare its drawing with a target file</source>
            <translation>Ejecutar el programa y comparar su dibujo con un archivo objetivo</translation>
        </message>
        <message>
            <source>Targets (*.target);;All files (*)</source>
            <translation>Objetivos (*.target);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>&amp;Evaluate...</source>
            <translation>E&amp;valuar...</translation>
        </message>
        <message>
            <source>Evaluate an expression</source>
            <translation>Evaluar una expresión</translation>
        </message>
        <message>
            <source>&amp;Beautify</source>
            <translation>&amp;Embellecer</translation>
        </message>
        <message>
            <source>Spell the keywords as the language does</source>
            <translation>Escribir las palabras clave como las escribe el lenguaje</translation>
        </message>
        <message>
            <source>Indent &amp;Right</source>
            <translation>Sangría a la &amp;derecha</translation>
        </message>
        <message>
            <source>Indent the selected lines one more tab</source>
            <translation>Sangrar las líneas seleccionadas un tabulador más</translation>
        </message>
        <message>
            <source>Indent &amp;Left</source>
            <translation>Sangría a la &amp;izquierda</translation>
        </message>
        <message>
            <source>Indent the selected lines one tab less</source>
            <translation>Sangrar las líneas seleccionadas un tabulador menos</translation>
        </message>
        <message>
            <source>&amp;Comment/Uncomment</source>
            <translation>&amp;Comentar/Descomentar</translation>
        </message>
        <message>
            <source>Comment or uncomment the selected lines</source>
            <translation>Convertir las líneas seleccionadas en comentarios, o deshacerlo</translation>
        </message>
        <message>
            <source>Select the Pen's &amp;Font...</source>
            <translation>&amp;Fuente del lápiz...</translation>
        </message>
        <message>
            <source>Type a PEN command with font selection arguments
Select the pen's font</source>
            <translation>Escribir una orden PEN con los argumentos de la fuente elegida
Elegir la fuente del lápiz</translation>
        </message>
        <message>
            <source>Select a C&amp;olor...</source>
            <translation>C&amp;olor...</translation>
        </message>
        <message>
            <source>Type a selected color as R, G, B numbers
Select color R,G,B</source>
            <translation>Escribir el color elegido como números R, G, B
Elegir un color R,G,B</translation>
        </message>
        <message>
            <source>Import a &amp;Picture...</source>
            <translation>Importar una ima&amp;gen...</translation>
        </message>
        <message>
            <source>Import a picture from a .BMP file</source>
            <translation>Importar una imagen de un archivo .BMP</translation>
        </message>
        <message>
            <source>Import a &amp;Sound...</source>
            <translation>Importar un &amp;sonido...</translation>
        </message>
        <message>
            <source>Import a sound from a .WAV file</source>
            <translation>Importar un sonido de un archivo .WAV</translation>
        </message>
        <message>
            <source>Look at the sounds and pictures</source>
            <translation>Ver los sonidos y las imágenes</translation>
        </message>
        <message>
            <source>Delete the pictures and sounds no open program names</source>
            <translation>Borrar las imágenes y los sonidos que ningún programa abierto nombra</translation>
        </message>
        <message>
            <source>Insert Pi</source>
            <translation>Insertar Pi</translation>
        </message>
        <message>
            <source>Insert the Greek letter "Pi" into the text</source>
            <translation>Insertar la letra griega «Pi» en el texto</translation>
        </message>
        <message>
            <source>Show the menus, dialogs and messages in this language</source>
            <translation>Mostrar los menús, los diálogos y los mensajes en este idioma</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Create a new program</source>
            <translation>Crear un programa nuevo</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Abrir...</translation>
        </message>
        <message>
            <source>Open an existing program</source>
            <translation>Abrir un programa existente</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>Close the active window</source>
            <translation>Cerrar la ventana activa</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print the active window</source>
            <translation>Imprimir la ventana activa</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>&amp;Vista previa de impresión</translation>
        </message>
        <message>
            <source>Display full pages</source>
            <translation>Mostrar páginas completas</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Con&amp;figurar impresión...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Cambiar la impresora y las opciones de impresión</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Quit Scribbix</source>
            <translation>Salir de Scribbix</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>Copy the selection and put it on the Clipboard</source>
            <translation>Copiar la selección y ponerla en el Portapapeles</translation>
        </message>
        <message>
            <source>Pen &amp;Tracer</source>
            <translation>&amp;Rastreo de lápices</translation>
        </message>
        <message>
            <source>Show every pen as an arrow while a program runs
Pen Tracer: show every pen as an arrow while a program runs</source>
            <translation>Mostrar cada lápiz como una flecha mientras se ejecuta un programa
Rastreo de lápices: mostrar cada lápiz como una flecha durante la ejecución</translation>
        </message>
        <message>
            <source>&amp;Memory Limit...</source>
            <translation>&amp;Límite de memoria...</translation>
        </message>
        <message>
            <source>Set how much memory a program's values may take</source>
            <translation>Fijar cuánta memoria pueden ocupar los valores de un programa</translation>
        </message>
        <message>
            <source>&amp;Full Speed</source>
            <translation>Velocidad &amp;máxima</translation>
        </message>
        <message>
            <source>Run programs at full speed</source>
            <translation>Ejecutar los programas a velocidad máxima</translation>
        </message>
        <message>
            <source>F&amp;ast</source>
            <translation>&amp;Rápido</translation>
        </message>
        <message>
            <source>Run programs fast, showing each statement as it runs</source>
            <translation>Ejecutar los programas rápido, mostrando cada instrucción</translation>
        </message>
        <message>
            <source>Slo&amp;w</source>
            <translation>&amp;Lento</translation>
        </message>
        <message>
            <source>Run programs slowly, showing each statement as it runs</source>
            <translation>Ejecutar los programas despacio, mostrando cada instrucción</translation>
        </message>
        <message>
            <source>Step &amp;by Step</source>
            <translation>Paso a p&amp;aso</translation>
        </message>
        <message>
            <source>Pause programs before every statement</source>
            <translation>Pausar los programas antes de cada instrucción</translation>
        </message>
        <message>
            <source>Show or hide the variables, calls and pens of the program</source>
            <translation>Mostrar u ocultar las variables, las llamadas y los lápices del programa</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Cascada</translation>
        </message>
        <message>
            <source>Arrange windows so they overlap</source>
            <translation>Organizar las ventanas superpuestas</translation>
        </message>
        <message>
            <source>Arrange windows as non-overlapping tiles</source>
            <translation>Organizar las ventanas en mosaico, sin superponerse</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Organizar iconos</translation>
        </message>
        <message>
            <source>Arrange minimised windows at the bottom</source>
            <translation>Organizar las ventanas minimizadas abajo</translation>
        </message>
        <message>
            <source>&amp;File/Edit ToolBar</source>
            <translation>Barra de herramientas &amp;Archivo/Edición</translation>
        </message>
        <message>
            <source>Show or hide the File/Edit toolbar</source>
            <translation>Mostrar u ocultar la barra de herramientas Archivo/Edición</translation>
        </message>
        <message>
            <source>&amp;Tools ToolBar</source>
            <translation>Barra de herramientas &amp;Herramientas</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Mostrar u ocultar la barra de herramientas Herramientas</translation>
        </message>
        <message>
            <source>&amp;Go/Debug ToolBar</source>
            <translation>Barra de herramientas &amp;Ejecutar/Depurar</translation>
        </message>
        <message>
            <source>Show or hide the Go/Debug toolbar</source>
            <translation>Mostrar u ocultar la barra de herramientas Ejecutar/Depurar</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barra de es&amp;tado</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Mostrar u ocultar la barra de estado</translation>
        </message>
        <message>
            <source>&amp;Line Numbers</source>
            <translation>&amp;Números de línea</translation>
        </message>
        <message>
            <source>Show or hide the line numbers of the edit windows</source>
            <translation>Mostrar u ocultar los números de línea de las ventanas de edición</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Contenido</translation>
        </message>
        <message>
            <source>Open the contents of the language reference</source>
            <translation>Abrir el índice de la referencia del lenguaje</translation>
        </message>
        <message>
            <source>&amp;Help on the Word</source>
            <translation>Ayuda sobre la &amp;palabra</translation>
        </message>
        <message>
            <source>Open the reference page of the keyword or function at the caret</source>
            <translation>Abrir la página de referencia de la palabra clave o la función en el cursor</translation>
        </message>
        <message>
            <source>&amp;About SX...</source>
            <translation>&amp;Acerca de SX...</translation>
        </message>
        <message>
            <source>Display program information and version</source>
            <translation>Mostrar la información y la versión del programa</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>&amp;Acercar</translation>
        </message>
        <message>
            <source>Show the program or the drawing larger</source>
            <translation>Mostrar el programa o el dibujo más grande</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>A&amp;lejar</translation>
        </message>
        <message>
            <source>Show the program or the drawing smaller</source>
            <translation>Mostrar el programa o el dibujo más pequeño</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Tamaño real</translation>
        </message>
        <message>
            <source>Show the program or the drawing at its own size</source>
            <translation>Mostrar el programa o el dibujo a su tamaño real</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>&amp;Sistema</translation>
        </message>
        <message>
            <source>Follow the language of the system</source>
            <translation>Seguir el idioma del sistema</translation>
        </message>
        <message>
            <source>Inspector</source>
            <translation>Inspector</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Función</translation>
        </message>
        <message>
            <source>Called at</source>
            <translation>Llamada en</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Lápiz</translation>
        </message>
        <message>
            <source>x, y</source>
            <translation>x, y</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Rumbo</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>Up/Down</source>
            <translation>Arriba/Abajo</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variables</translation>
        </message>
        <message>
            <source>Calls</source>
            <translation>Llamadas</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Lápices</translation>
        </message>
        <message>
            <source>No program has run yet</source>
            <translation>Todavía no se ha ejecutado ningún programa</translation>
        </message>
        <message>
            <source>Running…</source>
            <translation>En ejecución…</translation>
        </message>
        <message>
            <source>Double-click to show the next %1</source>
            <translation>Doble clic para mostrar los %1 siguientes</translation>
        </message>
        <message>
            <source>Full speed</source>
            <translation>Velocidad máxima</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Rápido</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Lento</translation>
        </message>
        <message>
            <source>Step by step</source>
            <translation>Paso a paso</translation>
        </message>
        <message>
            <source>How fast programs run</source>
            <translation>A qué velocidad se ejecutan los programas</translation>
        </message>
        <message>
            <source>Full speed, or slowed to show each statement as it runs</source>
            <translation>Velocidad máxima, o más despacio para mostrar cada instrucción al ejecutarse</translation>
        </message>
        <message>
            <source>Exa&amp;mples</source>
            <translation>E&amp;jemplos</translation>
        </message>
        <message>
            <source>File/Edit</source>
            <translation>Archivo/Edición</translation>
        </message>
        <message>
            <source>Go/Debug</source>
            <translation>Ejecutar/Depurar</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Herramientas</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edición</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>E&amp;jecutar</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Herramientas</translation>
        </message>
        <message>
            <source>&amp;Debug</source>
            <translation>&amp;Depurar</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Ve&amp;ntana</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>De&amp;tener</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Archivo reciente</translation>
        </message>
        <message>
            <source>(none installed)</source>
            <translation>(ninguno instalado)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Lín %1, Col %2</translation>
        </message>
        <message>
            <source>&amp;Go (Rerun)</source>
            <translation>&amp;Ejecutar de nuevo</translation>
        </message>
        <message>
            <source>Run the same program again
Run the same program again</source>
            <translation>Ejecutar de nuevo el mismo programa
Ejecutar de nuevo el mismo programa</translation>
        </message>
        <message>
            <source>&amp;Extended Print...</source>
            <translation>Impresión &amp;extendida...</translation>
        </message>
        <message>
            <source>Print the RUN window at a chosen scale</source>
            <translation>Imprimir la ventana de ejecución a la escala elegida</translation>
        </message>
        <message>
            <source>Preview the extended print</source>
            <translation>Ver una vista previa de la impresión extendida</translation>
        </message>
        <message>
            <source>Export &amp;Drawing...</source>
            <translation>Exportar &amp;dibujo...</translation>
        </message>
        <message>
            <source>Save the drawing as a PNG, SVG or PDF file</source>
            <translation>Guardar el dibujo como archivo PNG, SVG o PDF</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>Exportar ani&amp;mación...</translation>
        </message>
        <message>
            <source>Run the program again and save what the window shows as an animated GIF or WebP</source>
            <translation>Ejecutar de nuevo el programa y guardar lo que muestra la ventana como GIF o WebP animado</translation>
        </message>
        <message>
            <source>&amp;Fit to Window</source>
            <translation>A&amp;justar a la ventana</translation>
        </message>
        <message>
            <source>Scale the drawing to the RUN window</source>
            <translation>Ajustar el dibujo a la ventana de ejecución</translation>
        </message>
        <message>
            <source>&amp;Pause</source>
            <translation>&amp;Pausa</translation>
        </message>
        <message>
            <source>Pause the running program</source>
            <translation>Pausar el programa en ejecución</translation>
        </message>
        <message>
            <source>Single &amp;Step</source>
            <translation>Paso &amp;simple</translation>
        </message>
        <message>
            <source>Run one statement; a function it calls runs through without stopping
Run one statement; a function it calls runs through without stopping</source>
            <translation>Ejecutar una instrucción; una función que llame se ejecuta sin detenerse
Ejecutar una instrucción; una función que llame se ejecuta sin detenerse</translation>
        </message>
        <message>
            <source>Step &amp;Into</source>
            <translation>Paso &amp;hacia dentro</translation>
        </message>
        <message>
            <source>Run one statement, stopping at the start of a function it calls
Run one statement, stopping at the start of a function it calls</source>
            <translation>Ejecutar una instrucción y detenerse al comienzo de una función que llame
Ejecutar una instrucción y detenerse al comienzo de una función que llame</translation>
        </message>
        <message>
            <source>Step &amp;Out</source>
            <translation>Paso hacia &amp;fuera</translation>
        </message>
        <message>
            <source>Run until the function the program is paused in returns, then stop
Run until the function the program is paused in returns, then stop</source>
            <translation>Ejecutar hasta que vuelva la función en la que está pausado el programa y detenerse
Ejecutar hasta que vuelva la función en la que está pausado el programa y detenerse</translation>
        </message>
        <message>
            <source>&amp;Continue</source>
            <translation>&amp;Continuar</translation>
        </message>
        <message>
            <source>Continue the paused program</source>
            <translation>Continuar el programa pausado</translation>
        </message>
        <message>
            <source>Stop the running program</source>
            <translation>Detener el programa en ejecución</translation>
        </message>
        <message>
            <source>Show &amp;What This Line Drew</source>
            <translation>&amp;Mostrar lo que dibujó esta línea</translation>
        </message>
        <message>
            <source>Outline in the RUN window what the caret's statement drew in the last run</source>
            <translation>Rodear en la ventana de ejecución lo que dibujó la instrucción del cursor en la última ejecución</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>&amp;Cronología del dibujo</translation>
        </message>
        <message>
            <source>Play the last run's drawing back step by step</source>
            <translation>Reproducir paso a paso el dibujo de la última ejecución</translation>
        </message>
        <message>
            <source>W&amp;hich Statement Drew This?</source>
            <translation>¿&amp;Qué instrucción dibujó esto?</translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it (or Ctrl+click at any time)</source>
            <translation>Hacer clic en el dibujo para encontrar la instrucción que lo dibujó (o Ctrl+clic en cualquier momento)</translation>
        </message>
        <message>
            <source>Welcome to Scribbix!</source>
            <translation>¡Bienvenido a Scribbix!</translation>
        </message>
        <message>
            <source>Scribbix version %1</source>
            <translation>Scribbix versión %1</translation>
        </message>
        <message>
            <source>Write turtle-graphics programs and watch them draw.</source>
            <translation>Escribe programas de gráficos de tortuga y míralos dibujar.</translation>
        </message>
        <message>
            <source>Help: the Help menu, or F1 on a word of the program.</source>
            <translation>Ayuda: el menú Ayuda, o F1 sobre una palabra del programa.</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>SinTítulo</translation>
        </message>
        <message>
            <source>%1 (example)</source>
            <translation>%1 (ejemplo)</translation>
        </message>
        <message>
            <source>Scribbix Files (*.SX)</source>
            <translation>Archivos de Scribbix (*.SX)</translation>
        </message>
        <message>
            <source>Failed to open document.</source>
            <translation>No se pudo abrir el documento.</translation>
        </message>
        <message>
            <source>Failed to save document.</source>
            <translation>No se pudo guardar el documento.</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>¿Guardar los cambios de %1?</translation>
        </message>
        <message>
            <source>Scribbix did not end normally last time. These programs had changes that were not saved (%1):

%2
Open them with their changes (Yes), or discard the changes (No)?</source>
            <translation>Scribbix no terminó con normalidad la última vez. Estos programas tenían cambios sin guardar (%1):

%2
¿Abrirlos con sus cambios (Sí) o descartar los cambios (No)?</translation>
        </message>
        <message>
            <source>%1 (recovered)</source>
            <translation>%1 (recuperado)</translation>
        </message>
        <message>
            <source>Memory Limit</source>
            <translation>Límite de memoria</translation>
        </message>
        <message>
            <source>Megabytes that a program's strings, lists and associative arrays may take
(0: the default, %1 MB on this computer):</source>
            <translation>Megabytes que pueden ocupar las cadenas, listas y arrays asociativos de un programa
(0: el valor predeterminado, %1 MB en este ordenador):</translation>
        </message>
        <message>
            <source>&amp;Check Against Target...</source>
            <translation>&amp;Comparar con un objetivo...</translation>
        </message>
        <message>
            <source>Sou&amp;nds &amp;&amp; Pictures...</source>
            <translation>So&amp;nidos &amp;&amp; imágenes...</translation>
        </message>
        <message>
            <source>Remove &amp;Unused Pictures and Sounds...</source>
            <translation>&amp;Quitar imágenes y sonidos sin usar...</translation>
        </message>
        <message>
            <source>Ins&amp;pector</source>
            <translation>&amp;Inspector</translation>
        </message>
        <message>
            <source>T&amp;ile</source>
            <translation>&amp;Mosaico</translation>
        </message>
        <message>
            <source>Lang&amp;uage</source>
            <translation>I&amp;dioma</translation>
        </message>
        <message>
            <source>Extended Print Previe&amp;w...</source>
            <translation>Vista previa de la impresión e&amp;xtendida...</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>De&amp;tener</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Línea %1: %2.</translation>
        </message>
        <message>
            <source>Evaluate</source>
            <translation>Evaluar</translation>
        </message>
        <message>
            <source>continuous
evaluation</source>
            <translation>evaluación
continua</translation>
        </message>
        <message>
            <source>Scribbix Expression Evaluator</source>
            <translation>Evaluador de expresiones de Scribbix</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Insertar</translation>
        </message>
        <message>
            <source>the source expression:</source>
            <translation>la expresión de origen:</translation>
        </message>
        <message>
            <source>Scribbix's interpretation:</source>
            <translation>La interpretación de Scribbix:</translation>
        </message>
        <message>
            <source>computed value:</source>
            <translation>valor calculado:</translation>
        </message>
        <message>
            <source>Match &amp;case</source>
            <translation>&amp;Coincidir mayúsculas y minúsculas</translation>
        </message>
        <message>
            <source>Match &amp;whole word only</source>
            <translation>Solo palabras co&amp;mpletas</translation>
        </message>
        <message>
            <source>&amp;Find Next</source>
            <translation>&amp;Buscar siguiente</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Fi&amp;nd what:</source>
            <translation>B&amp;uscar:</translation>
        </message>
        <message>
            <source>Re&amp;place with:</source>
            <translation>Reem&amp;plazar por:</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Hacia a&amp;rriba</translation>
        </message>
        <message>
            <source>&amp;Down</source>
            <translation>Hacia ab&amp;ajo</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>&amp;Reemplazar</translation>
        </message>
        <message>
            <source>Replace &amp;All</source>
            <translation>Reemplazar &amp;todo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Picture Import</source>
            <translation>Importar imagen</translation>
        </message>
        <message>
            <source>Import Sound</source>
            <translation>Importar sonido</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>picture name</source>
            <translation>nombre de la imagen</translation>
        </message>
        <message>
            <source>anchor x coord (pixels from the left edge)</source>
            <translation>coordenada x del ancla (píxeles desde el borde izquierdo)</translation>
        </message>
        <message>
            <source>anchor y coord (pixels from the top edge)</source>
            <translation>coordenada y del ancla (píxeles desde el borde superior)</translation>
        </message>
        <message>
            <source>file</source>
            <translation>archivo</translation>
        </message>
        <message>
            <source>sound name</source>
            <translation>nombre del sonido</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORTAR</translation>
        </message>
        <message>
            <source>select another sound</source>
            <translation>elegir otro sonido</translation>
        </message>
        <message>
            <source>PLAY the sound</source>
            <translation>REPRODUCIR el sonido</translation>
        </message>
        <message>
            <source>Sound and Picture Wizard</source>
            <translation>Asistente de sonidos e imágenes</translation>
        </message>
        <message>
            <source>          INSERT
the statement at left</source>
            <translation>          INSERTAR
la instrucción de la izquierda</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Sonidos</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Página %1</translation>
        </message>
        <message>
            <source>Printed by Scribbix %1</source>
            <translation>Impreso con Scribbix %1</translation>
        </message>
        <message>
            <source>You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.</source>
            <translation>El modo //RunMe no funciona con programas sin guardar.  Guarda el programa y vuelve a ejecutarlo.</translation>
        </message>
        <message>
            <source>Could not read the target %1: %2. The program was not run.</source>
            <translation>No se pudo leer el objetivo %1: %2. El programa no se ejecutó.</translation>
        </message>
        <message>
            <source>Could not save the document; //RunMe mode aborted</source>
            <translation>No se pudo guardar el documento; modo //RunMe cancelado</translation>
        </message>
        <message>
            <source>Characters that program text cannot hold were replaced by "?".</source>
            <translation>Los caracteres que un texto de programa no admite se sustituyeron por «?».</translation>
        </message>
        <message>
            <source>Line %1 has %2 characters: an Edit window holds lines of up to %3 characters.</source>
            <translation>La línea %1 tiene %2 caracteres: una ventana de edición admite líneas de hasta %3 caracteres.</translation>
        </message>
        <message>
            <source>some pictures were not deleted</source>
            <translation>algunas imágenes no se borraron</translation>
        </message>
        <message>
            <source>Remove Unused Pictures and Sounds</source>
            <translation>Quitar imágenes y sonidos sin usar</translation>
        </message>
        <message>
            <source>These names appear nowhere in the open programs. A name a program computes is not seen: clear the mark of any you want to keep.</source>
            <translation>Estos nombres no aparecen en ningún programa abierto. Un nombre que un programa calcula no se detecta: desmarca los que quieras conservar.</translation>
        </message>
        <message>
            <source>every picture and sound is named in a program</source>
            <translation>cada imagen y cada sonido aparece en un programa</translation>
        </message>
        <message>
            <source>The anchor is the point of the picture that is placed at the pen's position. It is counted in pixels from the picture's top-left corner.</source>
            <translation>El ancla es el punto de la imagen que se coloca en la posición del lápiz. Se cuenta en píxeles desde la esquina superior izquierda de la imagen.</translation>
        </message>
        <message>
            <source>Bitmap (*.BMP) files</source>
            <translation>Archivos de mapa de bits (*.BMP)</translation>
        </message>
        <message>
            <source>Bitmap (*.bmp) files</source>
            <translation>Archivos de mapa de bits (*.bmp)</translation>
        </message>
        <message>
            <source>Sound (*.WAV) files</source>
            <translation>Archivos de sonido (*.WAV)</translation>
        </message>
        <message>
            <source>Sound (*.wav) files</source>
            <translation>Archivos de sonido (*.wav)</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Escribe un número entero.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Escribe un número entero entre %1 y %2.</translation>
        </message>
        <message>
            <source>Cannot find "%1".</source>
            <translation>No se encuentra «%1».</translation>
        </message>
        <message>
            <source>Passed the end of the program; searched on from the start.</source>
            <translation>Se llegó al final del programa; la búsqueda siguió desde el principio.</translation>
        </message>
        <message>
            <source>Passed the start of the program; searched on from the end.</source>
            <translation>Se llegó al principio del programa; la búsqueda siguió desde el final.</translation>
        </message>
        <message>
            <source>Replaced 1 occurrence.</source>
            <translation>Se reemplazó 1 aparición.</translation>
        </message>
        <message>
            <source>Replaced %1 occurrences.</source>
            <translation>Se reemplazaron %1 apariciones.</translation>
        </message>
        <message>
            <source>An error was found while running a Scribbix program:</source>
            <translation>Se encontró un error al ejecutar un programa de Scribbix:</translation>
        </message>
        <message>
            <source>go to the source code where the error occured</source>
            <translation>ir al lugar del programa donde ocurrió el error</translation>
        </message>
        <message>
            <source>Highlight the
       HALT</source>
            <translation>Resaltar el
       HALT</translation>
        </message>
        <message>
            <source>program execution stopped</source>
            <translation>ejecución del programa detenida</translation>
        </message>
        <message>
            <source>highlight the last statement</source>
            <translation>resaltar la última instrucción</translation>
        </message>
        <message>
            <source>Run-Time Error</source>
            <translation>Error de ejecución</translation>
        </message>
        <message>
            <source>Halt</source>
            <translation>Halt</translation>
        </message>
        <message>
            <source>Program Stopped</source>
            <translation>Programa detenido</translation>
        </message>
        <message>
            <source>Compile Error</source>
            <translation>Error de compilación</translation>
        </message>
        <message>
            <source>line %1 of %2</source>
            <translation>línea %1 de %2</translation>
        </message>
        <message>
            <source>line %1</source>
            <translation>línea %1</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exportar animación</translation>
        </message>
        <message>
            <source>GIF animation (*.gif);;WebP animation (*.webp)</source>
            <translation>Animación GIF (*.gif);;Animación WebP (*.webp)</translation>
        </message>
        <message>
            <source>An animation can be saved as .gif or .webp: the file name's extension chooses the format.</source>
            <translation>Una animación se puede guardar como .gif o .webp: la extensión del nombre de archivo elige el formato.</translation>
        </message>
        <message>
            <source>The program reads %1, so its run cannot be exported: nobody is there to answer it.</source>
            <translation>El programa lee %1, así que su ejecución no se puede exportar: no hay nadie para responder.</translation>
        </message>
        <message>
            <source>The animation could not be written to %1.</source>
            <translation>No se pudo escribir la animación en %1.</translation>
        </message>
        <message>
            <source>Animated WebP</source>
            <translation>WebP animado</translation>
        </message>
        <message>
            <source>Frames per &amp;second:</source>
            <translation>Fotogramas por &amp;segundo:</translation>
        </message>
        <message>
            <source>Full: pictures move, the drawing appears at once</source>
            <translation>Máxima: las imágenes se mueven, el dibujo aparece de golpe</translation>
        </message>
        <message>
            <source>Drawing speed, as the Drawing Timeline plays</source>
            <translation>Velocidad de dibujo, como la reproduce la cronología del dibujo</translation>
        </message>
        <message>
            <source>Drawing s&amp;peed:</source>
            <translation>&amp;Velocidad del dibujo:</translation>
        </message>
        <message>
            <source>The window's</source>
            <translation>La de la ventana</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>Mitad</translation>
        </message>
        <message>
            <source>Twice</source>
            <translation>Doble</translation>
        </message>
        <message>
            <source>%1, %2 x %3</source>
            <translation>%1, %2 x %3</translation>
        </message>
        <message>
            <source>Si&amp;ze:</source>
            <translation>&amp;Tamaño:</translation>
        </message>
        <message>
            <source>&amp;Loop (else play once)</source>
            <translation>&amp;Repetir (si no, reproducir una vez)</translation>
        </message>
        <message>
            <source>Length at &amp;most:</source>
            <translation>&amp;Duración máxima:</translation>
        </message>
        <message>
            <source>Exporting %1...</source>
            <translation>Exportando %1...</translation>
        </message>
        <message>
            <source>Exported %1 frames, %2 s, to %3</source>
            <translation>Se exportaron %1 fotogramas, %2 s, a %3</translation>
        </message>
        <message>
            <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
            <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
        </message>
        <message>
            <source>A drawing can be saved as .png, .svg or .pdf: the file name's extension chooses the format.</source>
            <translation>Un dibujo se puede guardar como .png, .svg o .pdf: la extensión del nombre de archivo elige el formato.</translation>
        </message>
        <message>
            <source>This drawing was made with animation or input (the mouse, keys, a form or the pen tracer), so running the program again would not draw it the same way. It can only be saved as a PNG at the window's size.</source>
            <translation>Este dibujo se hizo con animación o con entradas (el ratón, las teclas, un formulario o el rastreo de lápices), así que otra ejecución no lo dibujaría igual. Solo se puede guardar como PNG del tamaño de la ventana.</translation>
        </message>
        <message>
            <source>The drawing could not be written to %1.</source>
            <translation>No se pudo escribir el dibujo en %1.</translation>
        </message>
        <message>
            <source>Export Drawing</source>
            <translation>Exportar dibujo</translation>
        </message>
        <message>
            <source>The window's size, %1 x %2</source>
            <translation>El tamaño de la ventana, %1 x %2</translation>
        </message>
        <message>
            <source>Twice the size, %1 x %2 (runs the program again)</source>
            <translation>El doble de tamaño, %1 x %2 (ejecuta de nuevo el programa)</translation>
        </message>
        <message>
            <source>A larger or smaller canvas (runs the program again):</source>
            <translation>Un lienzo más grande o más pequeño (ejecuta de nuevo el programa):</translation>
        </message>
        <message>
            <source>Run Window Print</source>
            <translation>Imprimir la ventana de ejecución</translation>
        </message>
        <message>
            <source>Run the SX Program again, this time with width()=%1 and height()=%2, print the results.</source>
            <translation>Ejecutar de nuevo el programa SX, esta vez con width()=%1 y height()=%2, e imprimir el resultado.</translation>
        </message>
        <message>
            <source> 0.5x reduction</source>
            <translation> reducción 0,5x</translation>
        </message>
        <message>
            <source>1x (print to scale)</source>
            <translation>1x (imprimir a escala)</translation>
        </message>
        <message>
            <source>2x magnification</source>
            <translation>ampliación 2x</translation>
        </message>
        <message>
            <source>maximum fit in page</source>
            <translation>máximo que cabe en la página</translation>
        </message>
        <message>
            <source>Print Screen</source>
            <translation>Imprimir pantalla</translation>
        </message>
        <message>
            <source>Re-run and Print</source>
            <translation>Volver a ejecutar e imprimir</translation>
        </message>
        <message>
            <source>write a program, run it, watch it draw</source>
            <translation>escribe un programa, ejecútalo, míralo dibujar</translation>
        </message>
        <message>
            <source>1 picture</source>
            <translation>1 imagen</translation>
        </message>
        <message>
            <source>%1 pictures</source>
            <translation>%1 imágenes</translation>
        </message>
        <message>
            <source>1 sound</source>
            <translation>1 sonido</translation>
        </message>
        <message>
            <source>%1 sounds</source>
            <translation>%1 sonidos</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>guardado</translation>
        </message>
        <message>
            <source>saved with %1</source>
            <translation>guardado con %1</translation>
        </message>
        <message>
            <source> and </source>
            <translation> y </translation>
        </message>
        <message>
            <source>speed, pixels/second</source>
            <translation>velocidad, píxeles/segundo</translation>
        </message>
        <message>
            <source>trail mode</source>
            <translation>modo de rastro</translation>
        </message>
        <message>
            <source>above/under</source>
            <translation>encima/debajo</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>punto final</translation>
        </message>
        <message>
            <source>Show the desktop's colours, kept readable</source>
            <translation>Mostrar los colores del escritorio, manteniéndolos legibles</translation>
        </message>
        <message>
            <source>&amp;Light</source>
            <translation>&amp;Claro</translation>
        </message>
        <message>
            <source>Show dark text on light grounds</source>
            <translation>Mostrar texto oscuro sobre fondo claro</translation>
        </message>
        <message>
            <source>&amp;Dark</source>
            <translation>&amp;Oscuro</translation>
        </message>
        <message>
            <source>Show light text on dark grounds</source>
            <translation>Mostrar texto claro sobre fondo oscuro</translation>
        </message>
        <message>
            <source>&amp;High Contrast</source>
            <translation>&amp;Alto contraste</translation>
        </message>
        <message>
            <source>Show white and bright colours on black</source>
            <translation>Mostrar blanco y colores vivos sobre negro</translation>
        </message>
        <message>
            <source>Interface Si&amp;ze...</source>
            <translation>Tamaño de la inter&amp;faz...</translation>
        </message>
        <message>
            <source>Make menus, toolbars, docks, dialogs and help larger, for a projector</source>
            <translation>Agrandar los menús, las barras de herramientas, los paneles, los diálogos y la ayuda, para un proyector</translation>
        </message>
        <message>
            <source>Th&amp;eme</source>
            <translation>Colo&amp;res</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Descri&amp;bir el dibujo...</translation>
        </message>
        <message>
            <source>Say in words what the last run drew</source>
            <translation>Decir con palabras lo que dibujó la última ejecución</translation>
        </message>
    </context>
    <context>
        <name>SX_DescribeDialog</name>
        <message>
            <source>Describe Drawing</source>
            <translation>Describir el dibujo</translation>
        </message>
        <message>
            <source>What the drawing holds</source>
            <translation>Lo que contiene el dibujo</translation>
        </message>
    </context>
    <context>
        <name>SX_EditView</name>
        <message>
            <source>Program source</source>
            <translation>Código del programa</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Línea %1, columna %2</translation>
        </message>
    </context>
    <context>
        <name>SX_ExportSizeDialog</name>
        <message>
            <source>Width</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
    </context>
    <context>
        <name>SX_HelpWindow</name>
        <message>
            <source>Filter topics</source>
            <translation>Filtrar temas</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navegación</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Topics</source>
            <translation>Temas</translation>
        </message>
        <message>
            <source>Help topic</source>
            <translation>Tema de ayuda</translation>
        </message>
    </context>
    <context>
        <name>SX_InkTimeline</name>
        <message>
            <source>Back to the start</source>
            <translation>Volver al principio</translation>
        </message>
        <message>
            <source>One primitive back</source>
            <translation>Un elemento atrás</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>One primitive forward</source>
            <translation>Un elemento adelante</translation>
        </message>
        <message>
            <source>To the end</source>
            <translation>Ir al final</translation>
        </message>
        <message>
            <source>Primitives a second</source>
            <translation>Elementos por segundo</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Drawing Timeline</source>
            <translation>Cronología del dibujo</translation>
        </message>
        <message>
            <source>Drawing step</source>
            <translation>Paso del dibujo</translation>
        </message>
        <message>
            <source>Playback speed</source>
            <translation>Velocidad de reproducción</translation>
        </message>
    </context>
    <context>
        <name>SX_Inspector</name>
        <message>
            <source>Inspector</source>
            <translation>Inspector</translation>
        </message>
        <message>
            <source>The variables, calls and pens of the paused program</source>
            <translation>Las variables, las llamadas y los lápices del programa pausado</translation>
        </message>
        <message>
            <source>Program state</source>
            <translation>Estado del programa</translation>
        </message>
        <message>
            <source>Inspector pages</source>
            <translation>Páginas del inspector</translation>
        </message>
    </context>
    <context>
        <name>SX_LineNumberArea</name>
        <message>
            <source>Line numbers</source>
            <translation>Números de línea</translation>
        </message>
    </context>
    <context>
        <name>SX_MainFrame</name>
        <message>
            <source>Program windows</source>
            <translation>Ventanas de programas</translation>
        </message>
        <message>
            <source>Status bar</source>
            <translation>Barra de estado</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Caret position</source>
            <translation>Posición del cursor</translation>
        </message>
        <message>
            <source>%1 toolbar</source>
            <translation>Barra de herramientas %1</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>%1 on</source>
            <translation>%1 activado</translation>
        </message>
        <message>
            <source>%1 off</source>
            <translation>%1 desactivado</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Línea %1, columna %2</translation>
        </message>
    </context>
    <context>
        <name>SX_MediaWizard</name>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Play the selected sound</source>
            <translation>Reproducir el sonido elegido</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Sonidos</translation>
        </message>
        <message>
            <source>Statement to insert</source>
            <translation>Instrucción que se insertará</translation>
        </message>
    </context>
    <context>
        <name>SX_RunInk</name>
        <message>
            <source>Nothing was drawn there</source>
            <translation>Allí no se dibujó nada</translation>
        </message>
        <message>
            <source>This line drew nothing in the last run</source>
            <translation>Esta línea no dibujó nada en la última ejecución</translation>
        </message>
        <message numerus="yes">
            <source>This line drew %n primitive(s)</source>
            <translation>
                <numerusform>Esta línea dibujó %n elemento</numerusform>
                <numerusform>Esta línea dibujó %n elementos</numerusform>
            </translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it</source>
            <translation>Haz clic en el dibujo para encontrar la instrucción que lo dibujó</translation>
        </message>
        <message>
            <source>The first %1 steps are no longer kept, only the picture they left</source>
            <translation>Los %1 primeros pasos ya no se guardan, solo la imagen que dejaron</translation>
        </message>
        <message>
            <source>One of the first %1 steps drew this; they are no longer kept</source>
            <translation>Uno de los %1 primeros pasos dibujó esto; ya no se guardan</translation>
        </message>
    </context>
    <context>
        <name>SX_RunView</name>
        <message>
            <source>&amp;Which Statement Drew This?</source>
            <translation>¿&amp;Qué instrucción dibujó esto?</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>&amp;Cronología del dibujo</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>Exportar ani&amp;mación...</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Dibujo</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Descri&amp;bir el dibujo...</translation>
        </message>
    </context>
    <context>
        <name>SX_SoundImportDlg</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
</TS>
