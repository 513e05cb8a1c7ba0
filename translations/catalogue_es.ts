<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Misc</name>
    <message>
        <source>Find:</source>
        <comment>1</comment>
        <translation>Buscar:</translation>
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
        <translation>ninguna imagen</translation>
    </message>
    <message>
        <source>%d elements list</source>
        <comment>6</comment>
        <translation>lista de %d elementos</translation>
    </message>
    <message>
        <source>%d elements associative array</source>
        <comment>7</comment>
        <translation>array asociativo de %d elementos</translation>
    </message>
    <message>
        <source>mem avail: %ldk of %ldk</source>
        <comment>8</comment>
        <translation>memoria libre: %ldk de %ldk</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Printing</source>
        <comment>9</comment>
        <translation>&lt;%s&gt; Ventana de ejecución - Imprimiendo</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - R u n n i n g</source>
        <comment>10</comment>
        <translation>&lt;%s&gt; Ventana de ejecución - E j e c u t a n d o</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Stopped</source>
        <comment>11</comment>
        <translation>&lt;%s&gt; Ventana de ejecución - Detenida</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>12</comment>
        <translation>&lt;%s&gt; Ventana de ejecución - Terminada</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>13</comment>
        <translation>&lt;%s&gt; Ventana de ejecución - Terminada</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Resizing %d%%</source>
        <comment>14</comment>
        <translation>&lt;%s&gt; Ventana de ejecución - Tamaño %d%%</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Select a bitmap (*.BMP) file</source>
        <comment>1</comment>
        <translation>Elige un archivo de mapa de bits (*.BMP)</translation>
    </message>
    <message>
        <source>Could not read the selected bitmap file.  Try another.</source>
        <comment>2</comment>
        <translation>No se pudo leer el archivo de mapa de bits elegido.  Prueba con otro.</translation>
    </message>
    <message>
        <source>The picture's name cannot be null.</source>
        <comment>3</comment>
        <translation>El nombre de la imagen no puede estar vacío.</translation>
    </message>
    <message>
        <source>This Scribbix file is either damaged, or was saved with a newer version of Scribbix which is not fully compatible with the version of Scribbix which you are using.

Scribbix will try to salvage information and open the file, but note that some information may be lost, and some features of this file might not work.</source>
        <comment>4</comment>
        <translation>Este archivo de Scribbix está dañado o se guardó con una versión más nueva de Scribbix que no es del todo compatible con la que usas.

Scribbix intentará recuperar la información y abrir el archivo, pero puede perderse parte de la información y algunas funciones de este archivo pueden no funcionar.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, .WAV and *.BMP files -- it cannot open the requested file or folder.</source>
        <comment>5</comment>
        <translation>Scribbix solo puede manejar archivos *.SX, *.WAV y *.BMP -- no puede abrir el archivo o la carpeta solicitados.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, *.WAV and *.BMP files -- it cannot open *.%s files.</source>
        <comment>6</comment>
        <translation>Scribbix solo puede manejar archivos *.SX, *.WAV y *.BMP -- no puede abrir archivos *.%s.</translation>
    </message>
    <message>
        <source>The program is already running -- if you want to re-run it now, either wait for it to finish, or abort it.</source>
        <comment>7</comment>
        <translation>El programa ya se está ejecutando -- si quieres volver a ejecutarlo ahora, espera a que termine o detenlo.</translation>
    </message>
    <message>
        <source>%s (directory=%s)</source>
        <comment>8</comment>
        <translation>%s (carpeta=%s)</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains syntax errors, and therefore cannot be used.  Open the file and click GO to find the errors.</source>
        <comment>9</comment>
        <translation>El archivo de inicio "_SX_startup.SX" tiene errores de sintaxis y por eso no se puede usar.  Abre el archivo y pulsa GO para encontrar los errores.</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains executable code.  A startup file must not contain executable code -- it can contain only function definitions.  Open the file and click GO to find the errors.</source>
        <comment>10</comment>
        <translation>El archivo de inicio "_SX_startup.SX" contiene código ejecutable.  Un archivo de inicio no debe contener código ejecutable -- solo definiciones de funciones.  Abre el archivo y pulsa GO para encontrar los errores.</translation>
    </message>
    <message>
        <source>Select a sound (*.WAV) file</source>
        <comment>11</comment>
        <translation>Elige un archivo de sonido (*.WAV)</translation>
    </message>
    <message>
        <source>bitmap width = %ld</source>
        <comment>12</comment>
        <translation>ancho del mapa de bits = %ld</translation>
    </message>
    <message>
        <source>bitmap height = %ld</source>
        <comment>13</comment>
        <translation>alto del mapa de bits = %ld</translation>
    </message>
    <message>
        <source>%ld bytes</source>
        <comment>14</comment>
        <translation>%ld bytes</translation>
    </message>
    <message>
        <source>(nothing to delete)</source>
        <comment>15</comment>
        <translation>(nada que borrar)</translation>
    </message>
    <message>
        <source>delete the sound</source>
        <comment>16</comment>
        <translation>borrar el sonido</translation>
    </message>
    <message>
        <source>delete the %d selected sounds</source>
        <comment>17</comment>
        <translation>borrar los %d sonidos elegidos</translation>
    </message>
    <message>
        <source>delete the picture</source>
        <comment>18</comment>
        <translation>borrar la imagen</translation>
    </message>
    <message>
        <source>delete the %d selected pictures</source>
        <comment>19</comment>
        <translation>borrar las %d imágenes elegidas</translation>
    </message>
    <message>
        <source>You are about to delete a sound.  The deletion cannot be un-done.  Delete?</source>
        <comment>20</comment>
        <translation>Vas a borrar un sonido.  El borrado no se puede deshacer.  ¿Borrar?</translation>
    </message>
    <message>
        <source>You are about to delete %d sounds.  The deletion cannot be un-done.  Delete?</source>
        <comment>21</comment>
        <translation>Vas a borrar %d sonidos.  El borrado no se puede deshacer.  ¿Borrar?</translation>
    </message>
    <message>
        <source>You are about to delete a picture.  The deletion cannot be un-done.  Delete?</source>
        <comment>22</comment>
        <translation>Vas a borrar una imagen.  El borrado no se puede deshacer.  ¿Borrar?</translation>
    </message>
    <message>
        <source>You are about to delete %d pictures.  The deletion cannot be un-done.  Delete?</source>
        <comment>23</comment>
        <translation>Vas a borrar %d imágenes.  El borrado no se puede deshacer.  ¿Borrar?</translation>
    </message>
    <message>
        <source>The file is read-only and therefore cannot be modified.  To edit the file, close this window, modify the file's read-only property, and re-open it.</source>
        <comment>24</comment>
        <translation>El archivo es de solo lectura y por eso no se puede modificar.  Para editarlo, cierra esta ventana, quita la propiedad de solo lectura del archivo y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>You cannot open a file while a Scribbix program is running;  either wait for the program to finish, or stop it and then open the file again.</source>
        <comment>25</comment>
        <translation>No puedes abrir un archivo mientras se ejecuta un programa de Scribbix;  espera a que termine el programa, o detenlo y vuelve a abrir el archivo.</translation>
    </message>
    <message>
        <source>Execution paused while executing a statement in file "%s".  The file is not currently opened in an Edit window, and Scribbix cannot open a new file while in pause mode.  If you want to debug statements in this file, stop the running program, open the file and re-run.</source>
        <comment>26</comment>
        <translation>La ejecución se pausó en una instrucción del archivo "%s".  El archivo no está abierto en ninguna ventana de edición, y Scribbix no puede abrir un archivo nuevo en modo pausa.  Si quieres depurar instrucciones de este archivo, detén el programa, abre el archivo y vuelve a ejecutar.</translation>
    </message>
    <message>
        <source>You cannot exit Scribbix while a Scribbix program is running.  If you want to exit, stop the program (using the STOP button), and then exit.</source>
        <comment>27</comment>
        <translation>No puedes salir de Scribbix mientras se ejecuta un programa de Scribbix.  Si quieres salir, detén el programa (con el botón STOP) y luego sal.</translation>
    </message>
    <message>
        <source>Scribbix can handle *.WAV and *.BMP files only after it has been opened.  You cannot drag these files into the Scribbix icon.</source>
        <comment>28</comment>
        <translation>Scribbix solo puede manejar archivos *.WAV y *.BMP cuando ya está abierto.  No puedes arrastrar estos archivos al icono de Scribbix.</translation>
    </message>
    <message>
        <source>You cannot drag files into an Edit window.  If you want to open a .SX file, or if you want to import bitmap and sound files, you can drag the files anywhere in the Scribbix window other than into an Edit window.</source>
        <comment>29</comment>
        <translation>No puedes arrastrar archivos a una ventana de edición.  Si quieres abrir un archivo .SX o importar archivos de mapa de bits y de sonido, arrástralos a cualquier parte de la ventana de Scribbix que no sea una ventana de edición.</translation>
    </message>
    <message>
        <source>This Scribbix file is damaged.

Scribbix will try to salvage information and open the file, but note that some information was lost.</source>
        <comment>30</comment>
        <translation>Este archivo de Scribbix está dañado.

Scribbix intentará recuperar la información y abrir el archivo, pero se ha perdido parte de la información.</translation>
    </message>
    <message>
        <source>(nothing to export)</source>
        <comment>31</comment>
        <translation>(nada que exportar)</translation>
    </message>
    <message>
        <source>export the sound</source>
        <comment>32</comment>
        <translation>exportar el sonido</translation>
    </message>
    <message>
        <source>(can export only one sound at a time)</source>
        <comment>33</comment>
        <translation>(solo se puede exportar un sonido a la vez)</translation>
    </message>
    <message>
        <source>export the picture</source>
        <comment>34</comment>
        <translation>exportar la imagen</translation>
    </message>
    <message>
        <source>(can export only one picture at a time)</source>
        <comment>35</comment>
        <translation>(solo se puede exportar una imagen a la vez)</translation>
    </message>
    <message>
        <source>write error -- could not write the file</source>
        <comment>36</comment>
        <translation>error de escritura -- no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>This is a multi-frame picture, and it will be saved in %d files, one per frame, each of the form "%s(p1,p2,p3).bmp".  Is that OK?</source>
        <comment>37</comment>
        <translation>Es una imagen de varios fotogramas; se guardará en %d archivos, uno por fotograma, cada uno con la forma "%s(p1,p2,p3).bmp".  ¿De acuerdo?</translation>
    </message>
    <message>
        <source>(nothing to rename)</source>
        <comment>38</comment>
        <translation>(nada a lo que cambiar el nombre)</translation>
    </message>
    <message>
        <source>rename the sound</source>
        <comment>39</comment>
        <translation>cambiar el nombre del sonido</translation>
    </message>
    <message>
        <source>(can rename only one sound at a time)</source>
        <comment>40</comment>
        <translation>(solo se puede cambiar el nombre de un sonido a la vez)</translation>
    </message>
    <message>
        <source>rename the picture</source>
        <comment>41</comment>
        <translation>cambiar el nombre de la imagen</translation>
    </message>
    <message>
        <source>(can rename only one picture at a time)</source>
        <comment>42</comment>
        <translation>(solo se puede cambiar el nombre de una imagen a la vez)</translation>
    </message>
    <message>
        <source>rename picture "%s" to</source>
        <comment>43</comment>
        <translation>cambiar el nombre de la imagen "%s" a</translation>
    </message>
    <message>
        <source>rename sound "%s" to</source>
        <comment>44</comment>
        <translation>cambiar el nombre del sonido "%s" a</translation>
    </message>
    <message>
        <source>error -- could not rename</source>
        <comment>45</comment>
        <translation>error -- no se pudo cambiar el nombre</translation>
    </message>
    <message>
        <source>The on-line help system is not properly installed.  Please re-install it.</source>
        <comment>46</comment>
        <translation>La ayuda en línea no está bien instalada.  Vuelve a instalarla.</translation>
    </message>
    <message>
        <source>Scribbix Statements: Basic Drawing</source>
        <comment>47</comment>
        <translation>Instrucciones de Scribbix: dibujo básico</translation>
    </message>
    <message>
        <source>Scribbix Statements: Advanced Drawing</source>
        <comment>48</comment>
        <translation>Instrucciones de Scribbix: dibujo avanzado</translation>
    </message>
    <message>
        <source>Scribbix Statements: Program Control</source>
        <comment>49</comment>
        <translation>Instrucciones de Scribbix: control del programa</translation>
    </message>
    <message>
        <source>Scribbix Statements: Miscellaneous</source>
        <comment>50</comment>
        <translation>Instrucciones de Scribbix: varias</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Input and Output</source>
        <comment>51</comment>
        <translation>Funciones integradas de Scribbix: entrada y salida</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Math</source>
        <comment>52</comment>
        <translation>Funciones integradas de Scribbix: matemáticas</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Strings</source>
        <comment>53</comment>
        <translation>Funciones integradas de Scribbix: cadenas</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: State</source>
        <comment>54</comment>
        <translation>Funciones integradas de Scribbix: estado</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Variables</source>
        <comment>55</comment>
        <translation>Funciones integradas de Scribbix: variables</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Lists</source>
        <comment>56</comment>
        <translation>Funciones integradas de Scribbix: listas</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Miscellaneous</source>
        <comment>57</comment>
        <translation>Funciones integradas de Scribbix: varias</translation>
    </message>
    <message>
        <source>This file is damaged.

You can try to use it, but it might not run properly.

Get another copy of this file.</source>
        <comment>63</comment>
        <translation>Este archivo está dañado.

Puedes intentar usarlo, pero quizá no funcione bien.

Consigue otra copia de este archivo.</translation>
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
        <translation>Aviso

Este archivo se guardó con la versión %ld.%ld.%ld de Scribbix,
que es más nueva que la versión de Scribbix
que usas.

Este archivo puede usar funciones que
tu versión de Scribbix no admite.

¿Quizá sea hora de actualizar tu versión?</translation>
    </message>
    <message>
        <source>You cannot edit a program while another program is running.

Either wait for the program to stop, or stop it and then edit.</source>
        <comment>65</comment>
        <translation>No puedes editar un programa mientras se ejecuta otro.

Espera a que el programa se detenga, o detenlo y luego edita.</translation>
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
        <translation>¿Sabías que...?

Scribbix funciona mejor cuando la pantalla muestra MÁS de 256 colores.

Te recomendamos 65536 colores (16 bits):
   * Elige Inicio-&gt;Configuración-&gt;Panel de control
   * Haz doble clic en Pantalla
   * Elige la pestaña Configuración
   * Cambia el número de colores.</translation>
    </message>
    <message>
        <source>Scribbix is not properly installed.  Please re-install it.</source>
        <comment>67</comment>
        <translation>Scribbix no está bien instalado.  Vuelve a instalarlo.</translation>
    </message>
    <message>
        <source>Pen... Functions</source>
        <comment>68</comment>
        <translation>Funciones Pen...</translation>
    </message>
</context>
<context>
    <name>Compile Errors</name>
    <message>
        <source>a LOCAL statement must specify at least one local variable</source>
        <comment>2</comment>
        <translation>una instrucción LOCAL debe indicar al menos una variable local</translation>
    </message>
    <message>
        <source>The Library file does not exist.</source>
        <comment>3</comment>
        <translation>El archivo de biblioteca no existe.</translation>
    </message>
    <message>
        <source>The Library command has a bad or missing library name.</source>
        <comment>4</comment>
        <translation>La orden Library tiene un nombre de biblioteca incorrecto o ausente.</translation>
    </message>
    <message>
        <source>The library has errors.  Open the file and Run it to see what's wrong.</source>
        <comment>5</comment>
        <translation>La biblioteca tiene errores.  Abre el archivo y ejecútalo para ver qué falla.</translation>
    </message>
    <message>
        <source>The library has non-function stuff.  A library file can have only function definitions and Library statements.</source>
        <comment>6</comment>
        <translation>La biblioteca contiene algo más que funciones.  Un archivo de biblioteca solo puede tener definiciones de funciones e instrucciones Library.</translation>
    </message>
    <message>
        <source>Illegal Function declaration...</source>
        <comment>8</comment>
        <translation>Declaración Function no válida...</translation>
    </message>
    <message>
        <source>Illegal Function declaration -- the argument list is missing.  For example, the following are legal Function declarations:

   Function myFunc(size)

   Function anotherFunc()</source>
        <comment>9</comment>
        <translation>Declaración Function no válida -- falta la lista de argumentos.  Por ejemplo, estas son declaraciones Function válidas:

   Function myFunc(size)

   Function anotherFunc()</translation>
    </message>
    <message>
        <source>A compound statement must have at least one following statement which is indented to the right relative to it. 

BAD:                      GOOD:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</source>
        <comment>10</comment>
        <translation>Una instrucción compuesta debe ir seguida de al menos una instrucción con más sangría hacia la derecha. 

MAL:                      BIEN:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</translation>
    </message>
    <message>
        <source>Illegal argument in the Function declaration.  All arguments must be names of variables (e.g. "X"), or indirect names (e.g. "*X") -- they must not have operators (e.g. "X+1") and must not be constants (e.g. "12")...</source>
        <comment>11</comment>
        <translation>Argumento no válido en la declaración Function.  Todos los argumentos deben ser nombres de variables (p. ej. "X") o nombres indirectos (p. ej. "*X") -- no pueden tener operadores (p. ej. "X+1") ni ser constantes (p. ej. "12")...</translation>
    </message>
    <message>
        <source>A Library command cannot be a part of a function...</source>
        <comment>12</comment>
        <translation>Una orden Library no puede formar parte de una función...</translation>
    </message>
    <message>
        <source>A new Function cannot start inside another Function...</source>
        <comment>13</comment>
        <translation>Una Function nueva no puede empezar dentro de otra Function...</translation>
    </message>
    <message>
        <source>Illegal argument to the LOCAL statement.  The only acceptable arguments are simple variables (e.g. X), or assignments to simple variables (e.g. X=1).</source>
        <comment>14</comment>
        <translation>Argumento no válido para la instrucción LOCAL.  Solo se aceptan variables simples (p. ej. X) o asignaciones a variables simples (p. ej. X=1).</translation>
    </message>
    <message>
        <source>cannot handle this  LONG  line</source>
        <comment>15</comment>
        <translation>no se puede manejar esta línea  TAN LARGA</translation>
    </message>
    <message>
        <source>cannot understand the statement.  If it's an assignment statement, the assignment can only be to a variable, to a list element or to an associative array element</source>
        <comment>16</comment>
        <translation>no se entiende la instrucción.  Si es una asignación, solo se puede asignar a una variable, a un elemento de lista o a un elemento de array asociativo</translation>
    </message>
    <message>
        <source>The statement ended a bit too soon -- e.g. in "A = X +" there is a missing expression to the right of the plus sign.</source>
        <comment>17</comment>
        <translation>La instrucción termina demasiado pronto -- p. ej. en "A = X +" falta una expresión a la derecha del signo más.</translation>
    </message>
    <message>
        <source>Did you mean "%s", or "%s", or maybe something else?</source>
        <comment>18</comment>
        <translation>¿Querías decir "%s", o "%s", o quizá otra cosa?</translation>
    </message>
    <message>
        <source>cannot understand "%s".</source>
        <comment>19</comment>
        <translation>no se entiende "%s".</translation>
    </message>
    <message>
        <source>the "%s" command cannot have %d arguments.</source>
        <comment>20</comment>
        <translation>la orden "%s" no puede tener %d argumentos.</translation>
    </message>
    <message>
        <source>The built-in function '%s' requires %d parameters, but you specified %d.</source>
        <comment>21</comment>
        <translation>La función integrada '%s' necesita %d parámetros, pero indicaste %d.</translation>
    </message>
    <message>
        <source>a string starts with a double-quote, but does not end with one.</source>
        <comment>22</comment>
        <translation>una cadena empieza con comillas, pero no termina con ellas.</translation>
    </message>
    <message>
        <source>the number is FAR too long.</source>
        <comment>23</comment>
        <translation>el número es DEMASIADO largo.</translation>
    </message>
    <message>
        <source>could not make sense of the line</source>
        <comment>24</comment>
        <translation>no se le encuentra sentido a la línea</translation>
    </message>
    <message>
        <source>could not understand the line</source>
        <comment>25</comment>
        <translation>no se entiende la línea</translation>
    </message>
    <message>
        <source>the expression is too complicated.</source>
        <comment>26</comment>
        <translation>la expresión es demasiado complicada.</translation>
    </message>
    <message>
        <source>the parentheses are not balanced.</source>
        <comment>27</comment>
        <translation>los paréntesis no están equilibrados.</translation>
    </message>
    <message>
        <source>a '(' has no matching ')'</source>
        <comment>28</comment>
        <translation>a un '(' le falta su ')'</translation>
    </message>
    <message>
        <source>a ')' has no corresponding '('</source>
        <comment>29</comment>
        <translation>a un ')' le falta su '('</translation>
    </message>
    <message>
        <source>illegal associative array use</source>
        <comment>30</comment>
        <translation>uso no válido de un array asociativo</translation>
    </message>
    <message>
        <source>a '[' has no matching ']'</source>
        <comment>31</comment>
        <translation>a un '[' le falta su ']'</translation>
    </message>
    <message>
        <source>the square braces are not closed</source>
        <comment>32</comment>
        <translation>los corchetes no están cerrados</translation>
    </message>
    <message>
        <source>a ']' has no corresponding '['</source>
        <comment>33</comment>
        <translation>a un ']' le falta su '['</translation>
    </message>
    <message>
        <source>cannot understand this expression.</source>
        <comment>34</comment>
        <translation>no se entiende esta expresión.</translation>
    </message>
    <message>
        <source>the expression is too mind boggling for Scribbix.</source>
        <comment>35</comment>
        <translation>la expresión es demasiado enrevesada para Scribbix.</translation>
    </message>
    <message>
        <source>bad function call.</source>
        <comment>36</comment>
        <translation>llamada a función incorrecta.</translation>
    </message>
    <message>
        <source>function "%s" was never defined</source>
        <comment>37</comment>
        <translation>la función "%s" nunca se definió</translation>
    </message>
    <message>
        <source>bad argument: an operator is missing (e.g. "1 2" instead of "1+2" etc.).</source>
        <comment>38</comment>
        <translation>argumento incorrecto: falta un operador (p. ej. "1 2" en lugar de "1+2", etc.).</translation>
    </message>
    <message>
        <source>bad argument: an operand is missing (e.g. "1 *" instead of "1 * 8" etc.)</source>
        <comment>39</comment>
        <translation>argumento incorrecto: falta un operando (p. ej. "1 *" en lugar de "1 * 8", etc.)</translation>
    </message>
    <message>
        <source>a "%s" statement is a compound statement, and it cannot be on the same line as another compound statement.  Put it in a separate line.</source>
        <comment>40</comment>
        <translation>una instrucción "%s" es compuesta y no puede estar en la misma línea que otra instrucción compuesta.  Ponla en una línea aparte.</translation>
    </message>
    <message>
        <source>too many continuation lines -- %d is the limit, and it seems reasonable enough...</source>
        <comment>41</comment>
        <translation>demasiadas líneas de continuación -- el límite es %d, y parece bastante razonable...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many decimal points...</source>
        <comment>42</comment>
        <translation>no se entiende "%s" -- parece un número con demasiados puntos decimales...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with a decimal point in the exponent.  The exponent must not have a decimal point.</source>
        <comment>43</comment>
        <translation>no se entiende "%s" -- parece un número con un punto decimal en el exponente.  El exponente no puede tener punto decimal.</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many 'E' characters ...</source>
        <comment>44</comment>
        <translation>no se entiende "%s" -- parece un número con demasiados caracteres 'E' ...</translation>
    </message>
    <message>
        <source>the number "%s" ends with a letter</source>
        <comment>45</comment>
        <translation>el número "%s" termina con una letra</translation>
    </message>
    <message>
        <source>a '}' has no corresponding '{'</source>
        <comment>46</comment>
        <translation>a una '}' le falta su '{'</translation>
    </message>
    <message>
        <source>illegal use of a list</source>
        <comment>47</comment>
        <translation>uso no válido de una lista</translation>
    </message>
    <message>
        <source>a '{' has no corresponding '}'</source>
        <comment>48</comment>
        <translation>a una '{' le falta su '}'</translation>
    </message>
    <message>
        <source>this statement began as an assignment statement to a list element, but it did not end as such</source>
        <comment>49</comment>
        <translation>esta instrucción empezó como una asignación a un elemento de lista, pero no terminó así</translation>
    </message>
    <message>
        <source>there is an odd number of '|' characters in the string.  The number must even (or zero).  If you want to use literal '|', precede them with '\'</source>
        <comment>50</comment>
        <translation>hay un número impar de caracteres '|' en la cadena.  El número debe ser par (o cero).  Si quieres un '|' literal, ponle delante '\'</translation>
    </message>
    <message>
        <source>there are too many '|' characters in the string serving as expression evaluators.  If you want to use literal '|', precede them with '\'</source>
        <comment>51</comment>
        <translation>hay demasiados caracteres '|' en la cadena que sirven para evaluar expresiones.  Si quieres un '|' literal, ponle delante '\'</translation>
    </message>
    <message>
        <source>there is an extra comma, or missing stuff between commas.  For example, 'GOTO ,2,3' has something missing before the comma, and 'GOTO 1,,2,3' has an extra comma</source>
        <comment>52</comment>
        <translation>sobra una coma, o falta algo entre comas.  Por ejemplo, a 'GOTO ,2,3' le falta algo antes de la coma, y 'GOTO 1,,2,3' tiene una coma de más</translation>
    </message>
    <message>
        <source>a list element index cannot be null -- put something inside the square braces</source>
        <comment>53</comment>
        <translation>el índice de un elemento de lista no puede estar vacío -- pon algo entre los corchetes</translation>
    </message>
    <message>
        <source>an associative array index cannot be null -- put something inside the curly braces</source>
        <comment>54</comment>
        <translation>el índice de un array asociativo no puede estar vacío -- pon algo entre las llaves</translation>
    </message>
    <message>
        <source>illegal comma in an index of an associative array element.  The index should be a single expression</source>
        <comment>56</comment>
        <translation>coma no válida en el índice de un elemento de array asociativo.  El índice debe ser una sola expresión</translation>
    </message>
    <message>
        <source>illegal use of curly braces '{' and '}'.  Curly braces can only be used as an index into an associative array</source>
        <comment>57</comment>
        <translation>uso no válido de las llaves '{' y '}'.  Las llaves solo pueden usarse como índice de un array asociativo</translation>
    </message>
    <message>
        <source>illegal use of a comma</source>
        <comment>58</comment>
        <translation>uso no válido de una coma</translation>
    </message>
    <message>
        <source>illegal use of parentheses after a list element of an associative array element</source>
        <comment>59</comment>
        <translation>uso no válido de paréntesis tras un elemento de lista de un elemento de array asociativo</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number in scientific notation but without an exponent</source>
        <comment>60</comment>
        <translation>no se entiende "%s" -- parece un número en notación científica, pero sin exponente</translation>
    </message>
    <message>
        <source>you cannot re-define a built-in function.  Use a different name (or maybe, by luck, the built-in function does what you want...)</source>
        <comment>61</comment>
        <translation>no puedes redefinir una función integrada.  Usa otro nombre (o quizá, con suerte, la función integrada ya hace lo que quieres...)</translation>
    </message>
    <message>
        <source>this statement contains a division by zero (e.g. A/(6-2*3) is illegal because it is illegal to divide by zero)</source>
        <comment>62</comment>
        <translation>esta instrucción contiene una división entre cero (p. ej. A/(6-2*3) no es válido porque no se puede dividir entre cero)</translation>
    </message>
</context>
<context>
    <name>Run Time Errors</name>
    <message>
        <source>The error was detected while executing code in exec():
%s</source>
        <comment>1</comment>
        <translation>El error se detectó al ejecutar código en exec():
%s</translation>
    </message>
    <message>
        <source>The error was found in code created at run-time (and compiled by exec()).</source>
        <comment>2</comment>
        <translation>El error está en código creado durante la ejecución (y compilado por exec()).</translation>
    </message>
    <message>
        <source>a name of a variable was expected here, but something else was found</source>
        <comment>3</comment>
        <translation>aquí se esperaba el nombre de una variable, pero se encontró otra cosa</translation>
    </message>
    <message>
        <source>there is some illegal stuff to the right of the "=" sign</source>
        <comment>4</comment>
        <translation>hay algo no válido a la derecha del signo "="</translation>
    </message>
    <message>
        <source>a comma is illegal in this context</source>
        <comment>5</comment>
        <translation>aquí no se permite una coma</translation>
    </message>
    <message>
        <source>a Return statement is not legal outside of a Function</source>
        <comment>6</comment>
        <translation>una instrucción Return no es válida fuera de una Function</translation>
    </message>
    <message>
        <source>the PICTURE statement's second argument, if used, must be either 0 (do not re-define if already defined) or 1 (always re-define the picture).</source>
        <comment>7</comment>
        <translation>el segundo argumento de la instrucción PICTURE, si se usa, debe ser 0 (no redefinir si ya está definida) o 1 (redefinir siempre la imagen).</translation>
    </message>
    <message>
        <source>a Picture definition can not be nested inside another Picture definition</source>
        <comment>8</comment>
        <translation>una definición Picture no puede estar dentro de otra definición Picture</translation>
    </message>
    <message>
        <source>a Picture definition can not be start inside a Fill</source>
        <comment>9</comment>
        <translation>una definición Picture no puede empezar dentro de un Fill</translation>
    </message>
    <message>
        <source>a Picture cannot be defined while another Picture is being moved</source>
        <comment>10</comment>
        <translation>no se puede definir una Picture mientras se mueve otra Picture</translation>
    </message>
    <message>
        <source>the Pen command requires arguments of the form name=value, e.g. speed=100</source>
        <comment>11</comment>
        <translation>la orden Pen necesita argumentos de la forma nombre=valor, p. ej. speed=100</translation>
    </message>
    <message>
        <source>the animation's speed or duration parameters must be greater than zero </source>
        <comment>12</comment>
        <translation>la velocidad y la duración de la animación deben ser mayores que cero </translation>
    </message>
    <message>
        <source>the name=, copy= or picture= options of the Pen command cannot be used while defining a picture or doing a Fill</source>
        <comment>13</comment>
        <translation>las opciones name=, copy= y picture= de la orden Pen no se pueden usar mientras se define una imagen o se hace un Fill</translation>
    </message>
    <message>
        <source>a name of a picture can be a number, but this number is a bit too high</source>
        <comment>14</comment>
        <translation>el nombre de una imagen puede ser un número, pero este número es demasiado alto</translation>
    </message>
    <message>
        <source>Picture "%s" was never defined</source>
        <comment>15</comment>
        <translation>la imagen "%s" nunca se definió</translation>
    </message>
    <message>
        <source>illegal 'above' argument.  The argument can be 0 (move under the background), or 1 (move above)</source>
        <comment>16</comment>
        <translation>argumento 'above' no válido.  Puede ser 0 (mover bajo el fondo) o 1 (mover por encima)</translation>
    </message>
    <message>
        <source>illegal 'trail' argument.  The argument can be 0 (no trail), 1 (pen mode), or 2 (smear mode)</source>
        <comment>17</comment>
        <translation>argumento 'trail' no válido.  Puede ser 0 (sin rastro), 1 (modo lápiz) o 2 (modo estela)</translation>
    </message>
    <message>
        <source>illegal 'end' argument.  The argument can be 0 (erase @end), 1 (leave), or 2 (leave a copy)</source>
        <comment>18</comment>
        <translation>argumento 'end' no válido.  Puede ser 0 (borrar al final), 1 (dejar) o 2 (dejar una copia)</translation>
    </message>
    <message>
        <source>illegal fontsize=%.0f; must be greater than 5</source>
        <comment>19</comment>
        <translation>fontsize=%.0f no válido; debe ser mayor que 5</translation>
    </message>
    <message>
        <source>the fontstyle parameter cannot be numeric.   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>20</comment>
        <translation>el parámetro fontstyle no puede ser numérico.   Puedes usar la orden Font Style del menú Herramientas para insertar una cadena válida</translation>
    </message>
    <message>
        <source>illegal fontstyle "%s".   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>21</comment>
        <translation>fontstyle "%s" no válido.   Puedes usar la orden Font Style del menú Herramientas para insertar una cadena válida</translation>
    </message>
    <message>
        <source>the fontname parameter cannot be numeric.   Try using the Font Name command in the Tools menu to insert a legal string</source>
        <comment>22</comment>
        <translation>el parámetro fontname no puede ser numérico.   Prueba la orden Font Name del menú Herramientas para insertar una cadena válida</translation>
    </message>
    <message>
        <source>errors related to font name "%s".   Either the font does not exist, or the requested size/style cannot be created</source>
        <comment>23</comment>
        <translation>errores con la fuente "%s".   O la fuente no existe, o no se puede crear el tamaño o el estilo pedidos</translation>
    </message>
    <message>
        <source>could not understand "%s=..."</source>
        <comment>24</comment>
        <translation>no se entiende "%s=..."</translation>
    </message>
    <message>
        <source>if you use four arguments in a Repeat statement, then the first argument must be a name of a variable.  For example,
   Repeat i, 0, 100, 2</source>
        <comment>25</comment>
        <translation>si usas cuatro argumentos en una instrucción Repeat, el primero debe ser el nombre de una variable.  Por ejemplo:
   Repeat i, 0, 100, 2</translation>
    </message>
    <message>
        <source>Repeat cannot be executed zero times</source>
        <comment>26</comment>
        <translation>Repeat no se puede ejecutar cero veces</translation>
    </message>
    <message>
        <source>Repeat's step size cannot be zero</source>
        <comment>27</comment>
        <translation>el paso de Repeat no puede ser cero</translation>
    </message>
    <message>
        <source>(obsolete msg)</source>
        <comment>28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you cannot start a Fill while moving a picture in move="below" mode, because filled regions are always displayed above the background</source>
        <comment>29</comment>
        <translation>no puedes empezar un Fill mientras mueves una imagen en modo move="below", porque las zonas rellenas siempre se muestran sobre el fondo</translation>
    </message>
    <message>
        <source>you cannot start a new Fill before the current Fill is done</source>
        <comment>30</comment>
        <translation>no puedes empezar un Fill nuevo antes de que termine el actual</translation>
    </message>
    <message>
        <source>an illegal Fill pattern %d was used</source>
        <comment>31</comment>
        <translation>se usó un patrón de Fill %d no válido</translation>
    </message>
    <message>
        <source>a Return was executed inside a Fill block - you cannot not do that because it leaves the filled region in an undefined state</source>
        <comment>32</comment>
        <translation>se ejecutó un Return dentro de un bloque Fill - no se puede, porque deja la zona rellena en un estado indefinido</translation>
    </message>
    <message>
        <source>the Sound statement's second argument, if used, must be either 1 (wait) or 0 (no wait).</source>
        <comment>33</comment>
        <translation>el segundo argumento de la instrucción Sound, si se usa, debe ser 1 (esperar) o 0 (no esperar).</translation>
    </message>
    <message>
        <source>sound "%s" does not exist.  For a list of available sounds, use Sounds &amp;&amp; Pictures command from the Tools menu</source>
        <comment>34</comment>
        <translation>el sonido "%s" no existe.  Para ver la lista de sonidos disponibles, usa la orden Sonidos &amp;&amp; imágenes del menú Herramientas</translation>
    </message>
    <message>
        <source>an Else or ElsIf statement has no corresponding If</source>
        <comment>35</comment>
        <translation>una instrucción Else o ElsIf no tiene su If</translation>
    </message>
    <message>
        <source>variable '%s' is undefined -- it was never assigned a value</source>
        <comment>36</comment>
        <translation>la variable '%s' no está definida -- nunca se le asignó un valor</translation>
    </message>
    <message>
        <source>the function call could not be completed, bacause of a %s</source>
        <comment>37</comment>
        <translation>la llamada a la función no se pudo completar, por: %s</translation>
    </message>
    <message>
        <source>division by zero</source>
        <comment>38</comment>
        <translation>división entre cero</translation>
    </message>
    <message>
        <source>negative argument to the sqrt function</source>
        <comment>39</comment>
        <translation>argumento negativo para la función sqrt</translation>
    </message>
    <message>
        <source>you cannot change the pen to a picture when allowing more then one graphics windows.  You can fix that by checking the box in the Preferences menu</source>
        <comment>40</comment>
        <translation>no puedes convertir el lápiz en una imagen si se permite más de una ventana gráfica.  Puedes arreglarlo marcando la casilla del menú Preferencias</translation>
    </message>
    <message>
        <source>the argument of %s() must be between -1 and 1</source>
        <comment>41</comment>
        <translation>el argumento de %s() debe estar entre -1 y 1</translation>
    </message>
    <message>
        <source>the argument of ascii() must be a string with exactly one charcter</source>
        <comment>42</comment>
        <translation>el argumento de ascii() debe ser una cadena de exactamente un carácter</translation>
    </message>
    <message>
        <source>the argument of char() must be between 0 and 255</source>
        <comment>43</comment>
        <translation>el argumento de char() debe estar entre 0 y 255</translation>
    </message>
    <message>
        <source>substr's second and third arguments must not be negative</source>
        <comment>44</comment>
        <translation>el segundo y el tercer argumento de substr no pueden ser negativos</translation>
    </message>
    <message>
        <source>the circle's radius is too small</source>
        <comment>45</comment>
        <translation>el radio del círculo es demasiado pequeño</translation>
    </message>
    <message>
        <source>Repeat loop limit (%ld iterations) was reached.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>46</comment>
        <translation>se alcanzó el límite de los bucles Repeat (%ld iteraciones).  El límite se puede cambiar o quitar con la orden Preferencias del menú Archivo</translation>
    </message>
    <message>
        <source>the 'name' argument, if used, must be the first argument in the Pen comman.</source>
        <comment>47</comment>
        <translation>el argumento 'name', si se usa, debe ser el primer argumento de la orden Pen.</translation>
    </message>
    <message>
        <source>the Pause argument must be positive</source>
        <comment>48</comment>
        <translation>el argumento de Pause debe ser positivo</translation>
    </message>
    <message>
        <source>an element of an associative array is undefined -- it was never assigned a value.  Check the value of the index in {..}</source>
        <comment>49</comment>
        <translation>un elemento de un array asociativo no está definido -- nunca se le asignó un valor.  Revisa el valor del índice en {..}</translation>
    </message>
    <message>
        <source>the width of the ask() input field is too small.  Use a value wide enough to hold the reply to ask()</source>
        <comment>50</comment>
        <translation>el campo de entrada de ask() es demasiado estrecho.  Usa un valor lo bastante ancho para la respuesta a ask()</translation>
    </message>
    <message>
        <source>it is illegal to have a null ("") name of a picture.  A picture must have a name which is between 1 and 127 characters long</source>
        <comment>51</comment>
        <translation>una imagen no puede tener un nombre vacío ("").  El nombre de una imagen debe tener entre 1 y 127 caracteres</translation>
    </message>
    <message>
        <source>the Picture's name is too long.  It must be between 1 and 127 characters long</source>
        <comment>52</comment>
        <translation>el nombre de la imagen es demasiado largo.  Debe tener entre 1 y 127 caracteres</translation>
    </message>
    <message>
        <source>you cannot execute CURVE while the previous CURVE is still running</source>
        <comment>53</comment>
        <translation>no puedes ejecutar CURVE mientras el CURVE anterior sigue en marcha</translation>
    </message>
    <message>
        <source>function "%s" was called with more parameters than are defined in the Function statement</source>
        <comment>54</comment>
        <translation>la función "%s" se llamó con más parámetros de los definidos en la instrucción Function</translation>
    </message>
    <message>
        <source>call nesting limit (%ld nested calls) was reached when %s() was called.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>55</comment>
        <translation>se alcanzó el límite de llamadas anidadas (%ld llamadas) al llamar a %s().  El límite se puede cambiar o quitar con la orden Preferencias del menú Archivo</translation>
    </message>
    <message>
        <source>the seq() function call is illegal in this context.  Use it only with the 'picture' mode of the Pen command</source>
        <comment>56</comment>
        <translation>la llamada a seq() no es válida aquí.  Úsala solo con el modo 'picture' de la orden Pen</translation>
    </message>
    <message>
        <source>illegal parameter to the defined() function.  Use only a single variable, e.g. defined(A)</source>
        <comment>57</comment>
        <translation>parámetro no válido para la función defined().  Usa solo una variable, p. ej. defined(A)</translation>
    </message>
    <message>
        <source>sound "%s" cannot be played, probably because it is not a sampled sound (status=%d).  Playing other sounds is OK, though </source>
        <comment>58</comment>
        <translation>el sonido "%s" no se puede reproducir, seguramente porque no es un sonido muestreado (estado=%d).  Los demás sonidos sí se pueden reproducir </translation>
    </message>
    <message>
        <source>sound "%s" cannot be played (status=%d)</source>
        <comment>59</comment>
        <translation>el sonido "%s" no se puede reproducir (estado=%d)</translation>
    </message>
    <message>
        <source>The "Local" statement can only be used inside a Function</source>
        <comment>60</comment>
        <translation>La instrucción "Local" solo se puede usar dentro de una Function</translation>
    </message>
    <message>
        <source>Picture "%s" is a multi-frame picture, and therefore cannot be used for drawing the background.  Only single-frame picture can be used in the CLEAR statement</source>
        <comment>61</comment>
        <translation>La imagen "%s" tiene varios fotogramas y por eso no se puede usar para dibujar el fondo.  En la instrucción CLEAR solo se pueden usar imágenes de un fotograma</translation>
    </message>
    <message>
        <source>a single-frame picture cannot have '(' character in the name</source>
        <comment>62</comment>
        <translation>una imagen de un fotograma no puede tener el carácter '(' en el nombre</translation>
    </message>
    <message>
        <source>The multi-frame sequence for direction %d contains gaps, and thus cannot be used.  An example of a frame gap is a sequence with frames #1 and #3, with no frame #2</source>
        <comment>63</comment>
        <translation>La secuencia de fotogramas para la dirección %d tiene huecos y por eso no se puede usar.  Un hueco es, por ejemplo, una secuencia con los fotogramas n.º 1 y n.º 3, sin el n.º 2</translation>
    </message>
    <message>
        <source>"%s" is an illegal name for a picture (illegal both for a single-frame and for a multi-frame picture)</source>
        <comment>64</comment>
        <translation>"%s" no es un nombre válido para una imagen (ni de un fotograma ni de varios fotogramas)</translation>
    </message>
    <message>
        <source>illegal "draw" argument.  Use either draw="yes" or draw="no"</source>
        <comment>65</comment>
        <translation>argumento "draw" no válido.  Usa draw="yes" o draw="no"</translation>
    </message>
    <message>
        <source>argument form "*%s" denotes indirection (call by name).  The only legal use of this form is in the argument list of a Function statement</source>
        <comment>66</comment>
        <translation>la forma de argumento "*%s" indica una indirección (llamada por nombre).  Esta forma solo se puede usar en la lista de argumentos de una instrucción Function</translation>
    </message>
    <message>
        <source>the function's argument "*%s" cannot be bound to a corresponding parameter in the function's call: either the parameter is missing, or it is not a simple variable</source>
        <comment>67</comment>
        <translation>el argumento "*%s" de la función no se puede asociar a ningún parámetro de la llamada: o falta el parámetro, o no es una variable simple</translation>
    </message>
    <message>
        <source>Scribbix ran out of stack space.  This typically happens when function call nesting (currently at %d levels) is too deep</source>
        <comment>68</comment>
        <translation>Scribbix se quedó sin espacio de pila.  Suele pasar cuando las llamadas a funciones están anidadas demasiado (ahora %d niveles)</translation>
    </message>
    <message>
        <source>an associative array '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>69</comment>
        <translation>el array asociativo '%s' tiene una lista como índice.  Solo se puede usar como índice una cadena o un número</translation>
    </message>
    <message>
        <source>a list cannot appear in any expression other than list concatenation (e.g. 'List1 . List2')</source>
        <comment>70</comment>
        <translation>una lista solo puede aparecer en una concatenación de listas (p. ej. 'List1 . List2')</translation>
    </message>
    <message>
        <source>a list '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>71</comment>
        <translation>la lista '%s' tiene una lista como índice.  Solo se puede usar como índice una cadena o un número</translation>
    </message>
    <message>
        <source>the index of list '%s' is either too big (greater than 16777216) or is negative</source>
        <comment>72</comment>
        <translation>el índice de la lista '%s' es demasiado grande (mayor que 16777216) o negativo</translation>
    </message>
    <message>
        <source>an associative array '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>73</comment>
        <translation>el array asociativo '%s' tiene un array asociativo como índice.  Solo se puede usar como índice una cadena o un número</translation>
    </message>
    <message>
        <source>an associative array cannot appear in an expression that has any operators</source>
        <comment>74</comment>
        <translation>un array asociativo no puede aparecer en una expresión con operadores</translation>
    </message>
    <message>
        <source>a list '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>75</comment>
        <translation>la lista '%s' tiene un array asociativo como índice.  Solo se puede usar como índice una cadena o un número</translation>
    </message>
    <message>
        <source>argument *'%s' of function '%s' is an indirect argument, and thus must have a corresponding argument in the call.  But it doesn't</source>
        <comment>76</comment>
        <translation>el argumento *'%s' de la función '%s' es indirecto y por eso necesita un argumento correspondiente en la llamada.  Pero no lo tiene</translation>
    </message>
    <message>
        <source>an element of a list is undefined -- it was never assigned a value.  Check the value of the index in [..]</source>
        <comment>77</comment>
        <translation>un elemento de una lista no está definido -- nunca se le asignó un valor.  Revisa el valor del índice en [..]</translation>
    </message>
    <message>
        <source>a BREAK statement must be inside a REPEAT statement -- it has no meaning outside a REPEAT</source>
        <comment>78</comment>
        <translation>una instrucción BREAK debe estar dentro de una instrucción REPEAT -- fuera de un REPEAT no tiene sentido</translation>
    </message>
    <message>
        <source>the first parameter of the built-in function %s should be a list</source>
        <comment>79</comment>
        <translation>el primer parámetro de la función integrada %s debe ser una lista</translation>
    </message>
    <message>
        <source>the first parameter of the %s function should be an associative array</source>
        <comment>80</comment>
        <translation>el primer parámetro de la función %s debe ser un array asociativo</translation>
    </message>
    <message>
        <source>the argument to %s() is an empty list.  The function can only work on lists of one or more elements</source>
        <comment>81</comment>
        <translation>el argumento de %s() es una lista vacía.  La función solo trabaja con listas de uno o más elementos</translation>
    </message>
    <message>
        <source>the argument to %s() is a literal list.  The function can only work on a list stored in a variable</source>
        <comment>82</comment>
        <translation>el argumento de %s() es una lista literal.  La función solo trabaja con una lista guardada en una variable</translation>
    </message>
    <message>
        <source>the second argument of sublist() is out of range.  It must be a legal index number for the list specified;  The list has %ld elements</source>
        <comment>83</comment>
        <translation>el segundo argumento de sublist() está fuera de rango.  Debe ser un índice válido de la lista indicada;  la lista tiene %ld elementos</translation>
    </message>
    <message>
        <source>the third argument of sublist() is negative.  It specifies the length of the sublist, and cannot be negative.</source>
        <comment>84</comment>
        <translation>el tercer argumento de sublist() es negativo.  Indica la longitud de la sublista y no puede ser negativo.</translation>
    </message>
    <message>
        <source>illegal argument in type() -- the argument should be a simple variable (e.g. X), or a list/array element (e.g. L[2] or A{"z"})</source>
        <comment>85</comment>
        <translation>argumento no válido en type() -- debe ser una variable simple (p. ej. X) o un elemento de lista o array (p. ej. L[2] o A{"z"})</translation>
    </message>
    <message>
        <source>a color can be specified either by three R,G,B numeric arguments, or by a list with three R,G,B elements</source>
        <comment>86</comment>
        <translation>un color se indica con tres argumentos numéricos R,G,B o con una lista de tres elementos R,G,B</translation>
    </message>
    <message>
        <source>the specified list has %d elements;  expecting a list with three R,B,G elements</source>
        <comment>87</comment>
        <translation>la lista indicada tiene %d elementos;  se espera una lista con tres elementos R,G,B</translation>
    </message>
    <message>
        <source>the R,G,B colors must each be specified by a number in the range 0 to 1</source>
        <comment>88</comment>
        <translation>los colores R,G,B deben indicarse cada uno con un número entre 0 y 1</translation>
    </message>
    <message>
        <source>element [%d] of the list cannot be evaluated to a number</source>
        <comment>89</comment>
        <translation>el elemento [%d] de la lista no se puede evaluar como número</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has a zero-length line; for example, "x x\n x \n" has three lines, the third being zero-length.</source>
        <comment>90</comment>
        <translation>la cadena que indica el patrón FILL tiene una línea vacía; por ejemplo, "x x\n x \n" tiene tres líneas, y la tercera está vacía.</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern must have lines of equal length;  however, the first line had %d characters, while line #%d had %d characters</source>
        <comment>91</comment>
        <translation>las líneas de la cadena que indica el patrón FILL deben tener la misma longitud;  sin embargo, la primera línea tenía %d caracteres y la línea n.º %d tenía %d</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has n lines, each with m characters.  The legal values of n and m are 1, 2, 4, or 8.  The specified string had n=%d and m=%d</source>
        <comment>92</comment>
        <translation>la cadena que indica el patrón FILL tiene n líneas de m caracteres cada una.  Los valores válidos de n y m son 1, 2, 4 u 8.  La cadena indicada tenía n=%d y m=%d</translation>
    </message>
    <message>
        <source>the first argument of form() must be a string, serving as the header of the form</source>
        <comment>93</comment>
        <translation>el primer argumento de form() debe ser una cadena, que sirve de encabezado del formulario</translation>
    </message>
    <message>
        <source>the second argument of form() must be a list with one to five elements, each must be a string or a number</source>
        <comment>94</comment>
        <translation>el segundo argumento de form() debe ser una lista de uno a cinco elementos, cada uno una cadena o un número</translation>
    </message>
    <message>
        <source>Currently CURVE does not support the trail=1 pen mode</source>
        <comment>95</comment>
        <translation>por ahora CURVE no admite el modo de lápiz trail=1</translation>
    </message>
    <message>
        <source>pen "%s", specified in the copy= argument, does not exist</source>
        <comment>96</comment>
        <translation>el lápiz "%s", indicado en el argumento copy=, no existe</translation>
    </message>
    <message>
        <source>the copy= option of the PEN command cannot be used at this point.  Typically this error occures when this pen or the copied pen ("%s") is in the middle of a FILL operation.</source>
        <comment>97</comment>
        <translation>la opción copy= de la orden PEN no se puede usar aquí.  Este error suele ocurrir cuando este lápiz o el lápiz copiado ("%s") está en medio de un FILL.</translation>
    </message>
    <message>
        <source>element [%d] in the list (the second argument of join()) is neither a string nor a number. </source>
        <comment>98</comment>
        <translation>el elemento [%d] de la lista (el segundo argumento de join()) no es ni una cadena ni un número. </translation>
    </message>
    <message>
        <source>sorry, this version of Scribbix cannot handle more than %d arguments to the format() or sprintf() built-in functions.</source>
        <comment>99</comment>
        <translation>lo siento, esta versión de Scribbix no admite más de %d argumentos en las funciones integradas format() o sprintf().</translation>
    </message>
    <message>
        <source>the format specification in format() or sprintf() requires more arguments than the %d that were provided.</source>
        <comment>100</comment>
        <translation>la especificación de formato de format() o sprintf() necesita más argumentos que los %d indicados.</translation>
    </message>
    <message>
        <source>illegal '%s' format specification in format() or sprintf()</source>
        <comment>101</comment>
        <translation>especificación de formato '%s' no válida en format() o sprintf()</translation>
    </message>
    <message>
        <source>illegal second parameter "%s" in openFile(): only "&gt;", "&gt;&gt;" and "&lt;" can be used.</source>
        <comment>102</comment>
        <translation>segundo parámetro "%s" no válido en openFile(): solo se pueden usar "&gt;", "&gt;&gt;" y "&lt;".</translation>
    </message>
    <message>
        <source>file i/o error occured; the requested operation could not be completed.</source>
        <comment>103</comment>
        <translation>se produjo un error de entrada/salida de archivo; la operación pedida no se pudo completar.</translation>
    </message>
    <message>
        <source>a file handle argument must be a simple variable, an element of an associative array, or an element of a list.  It cannot be anything else.</source>
        <comment>104</comment>
        <translation>un argumento de manejador de archivo debe ser una variable simple, un elemento de un array asociativo o un elemento de una lista.  No puede ser otra cosa.</translation>
    </message>
    <message>
        <source>illegal file handle -- perhaps the associated file is closed, or maybe the file handle was modified since it was set by openFile()</source>
        <comment>105</comment>
        <translation>manejador de archivo no válido -- quizá el archivo está cerrado, o el manejador se modificó después de que openFile() lo asignara</translation>
    </message>
    <message>
        <source>the pen's radius parameter must be greater than or equal zero </source>
        <comment>106</comment>
        <translation>el parámetro radius del lápiz debe ser mayor o igual que cero </translation>
    </message>
    <message>
        <source>Scribbix ran out of memory.  This typically happens when a string, a list or an associative array grows without end (it reached %ld MB)</source>
        <comment>107</comment>
        <translation>Scribbix se quedó sin memoria.  Suele pasar cuando una cadena, una lista o un array asociativo crece sin parar (llegó a %ld MB)</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld ms</source>
        <comment>108</comment>
        <translation>la evaluación se detuvo: la expresión seguía calculando después de %ld ms</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld statements</source>
        <comment>109</comment>
        <translation>la evaluación se detuvo: la expresión seguía calculando después de %ld instrucciones</translation>
    </message>
    <message>
        <source>the evaluation was stopped</source>
        <comment>110</comment>
        <translation>la evaluación se detuvo</translation>
    </message>
</context>
</TS>
