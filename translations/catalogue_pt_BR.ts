<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Misc</name>
    <message>
        <source>Find:</source>
        <comment>1</comment>
        <translation>Localizar:</translation>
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
        <translation>nenhuma imagem</translation>
    </message>
    <message>
        <source>%d elements list</source>
        <comment>6</comment>
        <translation>lista com %d elementos</translation>
    </message>
    <message>
        <source>%d elements associative array</source>
        <comment>7</comment>
        <translation>array associativo com %d elementos</translation>
    </message>
    <message>
        <source>mem avail: %ldk of %ldk</source>
        <comment>8</comment>
        <translation>memória livre: %ldk de %ldk</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Printing</source>
        <comment>9</comment>
        <translation>&lt;%s&gt; Janela de execução - Imprimindo</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - R u n n i n g</source>
        <comment>10</comment>
        <translation>&lt;%s&gt; Janela de execução - E x e c u t a n d o</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Stopped</source>
        <comment>11</comment>
        <translation>&lt;%s&gt; Janela de execução - Parada</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>12</comment>
        <translation>&lt;%s&gt; Janela de execução - Concluída</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Ran</source>
        <comment>13</comment>
        <translation>&lt;%s&gt; Janela de execução - Concluída</translation>
    </message>
    <message>
        <source>&lt;%s&gt; RUN Window - Resizing %d%%</source>
        <comment>14</comment>
        <translation>&lt;%s&gt; Janela de execução - Tamanho %d%%</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Select a bitmap (*.BMP) file</source>
        <comment>1</comment>
        <translation>Escolha um arquivo de bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>Could not read the selected bitmap file.  Try another.</source>
        <comment>2</comment>
        <translation>Não foi possível ler o arquivo de bitmap escolhido.  Tente outro.</translation>
    </message>
    <message>
        <source>The picture's name cannot be null.</source>
        <comment>3</comment>
        <translation>O nome da imagem não pode ficar vazio.</translation>
    </message>
    <message>
        <source>This Scribbix file is either damaged, or was saved with a newer version of Scribbix which is not fully compatible with the version of Scribbix which you are using.

Scribbix will try to salvage information and open the file, but note that some information may be lost, and some features of this file might not work.</source>
        <comment>4</comment>
        <translation>Este arquivo do Scribbix está danificado ou foi salvo com uma versão mais nova do Scribbix que não é totalmente compatível com a sua.

O Scribbix vai tentar recuperar as informações e abrir o arquivo, mas algumas informações podem se perder e alguns recursos deste arquivo podem não funcionar.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, .WAV and *.BMP files -- it cannot open the requested file or folder.</source>
        <comment>5</comment>
        <translation>O Scribbix só trabalha com arquivos *.SX, *.WAV e *.BMP -- não é possível abrir o arquivo ou a pasta pedidos.</translation>
    </message>
    <message>
        <source>Scribbix can only handle *.SX, *.WAV and *.BMP files -- it cannot open *.%s files.</source>
        <comment>6</comment>
        <translation>O Scribbix só trabalha com arquivos *.SX, *.WAV e *.BMP -- não é possível abrir arquivos *.%s.</translation>
    </message>
    <message>
        <source>The program is already running -- if you want to re-run it now, either wait for it to finish, or abort it.</source>
        <comment>7</comment>
        <translation>O programa já está em execução -- se quiser executá-lo de novo agora, espere ele terminar ou interrompa-o.</translation>
    </message>
    <message>
        <source>%s (directory=%s)</source>
        <comment>8</comment>
        <translation>%s (pasta=%s)</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains syntax errors, and therefore cannot be used.  Open the file and click GO to find the errors.</source>
        <comment>9</comment>
        <translation>O arquivo de inicialização "_SX_startup.SX" tem erros de sintaxe e por isso não pode ser usado.  Abra o arquivo e clique em GO para achar os erros.</translation>
    </message>
    <message>
        <source>The startup file "_SX_startup.SX" contains executable code.  A startup file must not contain executable code -- it can contain only function definitions.  Open the file and click GO to find the errors.</source>
        <comment>10</comment>
        <translation>O arquivo de inicialização "_SX_startup.SX" contém código executável.  Um arquivo de inicialização não pode conter código executável -- só definições de funções.  Abra o arquivo e clique em GO para achar os erros.</translation>
    </message>
    <message>
        <source>Select a sound (*.WAV) file</source>
        <comment>11</comment>
        <translation>Escolha um arquivo de som (*.WAV)</translation>
    </message>
    <message>
        <source>bitmap width = %ld</source>
        <comment>12</comment>
        <translation>largura do bitmap = %ld</translation>
    </message>
    <message>
        <source>bitmap height = %ld</source>
        <comment>13</comment>
        <translation>altura do bitmap = %ld</translation>
    </message>
    <message>
        <source>%ld bytes</source>
        <comment>14</comment>
        <translation>%ld bytes</translation>
    </message>
    <message>
        <source>(nothing to delete)</source>
        <comment>15</comment>
        <translation>(nada para excluir)</translation>
    </message>
    <message>
        <source>delete the sound</source>
        <comment>16</comment>
        <translation>excluir o som</translation>
    </message>
    <message>
        <source>delete the %d selected sounds</source>
        <comment>17</comment>
        <translation>excluir os %d sons escolhidos</translation>
    </message>
    <message>
        <source>delete the picture</source>
        <comment>18</comment>
        <translation>excluir a imagem</translation>
    </message>
    <message>
        <source>delete the %d selected pictures</source>
        <comment>19</comment>
        <translation>excluir as %d imagens escolhidas</translation>
    </message>
    <message>
        <source>You are about to delete a sound.  The deletion cannot be un-done.  Delete?</source>
        <comment>20</comment>
        <translation>Você vai excluir um som.  A exclusão não pode ser desfeita.  Excluir?</translation>
    </message>
    <message>
        <source>You are about to delete %d sounds.  The deletion cannot be un-done.  Delete?</source>
        <comment>21</comment>
        <translation>Você vai excluir %d sons.  A exclusão não pode ser desfeita.  Excluir?</translation>
    </message>
    <message>
        <source>You are about to delete a picture.  The deletion cannot be un-done.  Delete?</source>
        <comment>22</comment>
        <translation>Você vai excluir uma imagem.  A exclusão não pode ser desfeita.  Excluir?</translation>
    </message>
    <message>
        <source>You are about to delete %d pictures.  The deletion cannot be un-done.  Delete?</source>
        <comment>23</comment>
        <translation>Você vai excluir %d imagens.  A exclusão não pode ser desfeita.  Excluir?</translation>
    </message>
    <message>
        <source>The file is read-only and therefore cannot be modified.  To edit the file, close this window, modify the file's read-only property, and re-open it.</source>
        <comment>24</comment>
        <translation>O arquivo é somente leitura e por isso não pode ser alterado.  Para editá-lo, feche esta janela, tire a propriedade somente leitura do arquivo e abra-o de novo.</translation>
    </message>
    <message>
        <source>You cannot open a file while a Scribbix program is running;  either wait for the program to finish, or stop it and then open the file again.</source>
        <comment>25</comment>
        <translation>Não é possível abrir um arquivo enquanto um programa do Scribbix está em execução;  espere o programa terminar, ou pare-o e abra o arquivo de novo.</translation>
    </message>
    <message>
        <source>Execution paused while executing a statement in file "%s".  The file is not currently opened in an Edit window, and Scribbix cannot open a new file while in pause mode.  If you want to debug statements in this file, stop the running program, open the file and re-run.</source>
        <comment>26</comment>
        <translation>A execução foi pausada numa instrução do arquivo "%s".  O arquivo não está aberto em nenhuma janela de edição, e o Scribbix não pode abrir um arquivo novo no modo de pausa.  Para depurar instruções deste arquivo, pare o programa, abra o arquivo e execute de novo.</translation>
    </message>
    <message>
        <source>You cannot exit Scribbix while a Scribbix program is running.  If you want to exit, stop the program (using the STOP button), and then exit.</source>
        <comment>27</comment>
        <translation>Não é possível sair do Scribbix enquanto um programa do Scribbix está em execução.  Para sair, pare o programa (com o botão STOP) e depois saia.</translation>
    </message>
    <message>
        <source>Scribbix can handle *.WAV and *.BMP files only after it has been opened.  You cannot drag these files into the Scribbix icon.</source>
        <comment>28</comment>
        <translation>O Scribbix só trabalha com arquivos *.WAV e *.BMP depois de aberto.  Não é possível arrastar esses arquivos para o ícone do Scribbix.</translation>
    </message>
    <message>
        <source>You cannot drag files into an Edit window.  If you want to open a .SX file, or if you want to import bitmap and sound files, you can drag the files anywhere in the Scribbix window other than into an Edit window.</source>
        <comment>29</comment>
        <translation>Não é possível arrastar arquivos para uma janela de edição.  Para abrir um arquivo .SX ou importar arquivos de bitmap e de som, arraste-os para qualquer lugar da janela do Scribbix que não seja uma janela de edição.</translation>
    </message>
    <message>
        <source>This Scribbix file is damaged.

Scribbix will try to salvage information and open the file, but note that some information was lost.</source>
        <comment>30</comment>
        <translation>Este arquivo do Scribbix está danificado.

O Scribbix vai tentar recuperar as informações e abrir o arquivo, mas algumas informações se perderam.</translation>
    </message>
    <message>
        <source>(nothing to export)</source>
        <comment>31</comment>
        <translation>(nada para exportar)</translation>
    </message>
    <message>
        <source>export the sound</source>
        <comment>32</comment>
        <translation>exportar o som</translation>
    </message>
    <message>
        <source>(can export only one sound at a time)</source>
        <comment>33</comment>
        <translation>(só é possível exportar um som por vez)</translation>
    </message>
    <message>
        <source>export the picture</source>
        <comment>34</comment>
        <translation>exportar a imagem</translation>
    </message>
    <message>
        <source>(can export only one picture at a time)</source>
        <comment>35</comment>
        <translation>(só é possível exportar uma imagem por vez)</translation>
    </message>
    <message>
        <source>write error -- could not write the file</source>
        <comment>36</comment>
        <translation>erro de gravação -- não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>This is a multi-frame picture, and it will be saved in %d files, one per frame, each of the form "%s(p1,p2,p3).bmp".  Is that OK?</source>
        <comment>37</comment>
        <translation>Esta é uma imagem de vários quadros; ela será salva em %d arquivos, um por quadro, cada um na forma "%s(p1,p2,p3).bmp".  Tudo bem?</translation>
    </message>
    <message>
        <source>(nothing to rename)</source>
        <comment>38</comment>
        <translation>(nada para renomear)</translation>
    </message>
    <message>
        <source>rename the sound</source>
        <comment>39</comment>
        <translation>renomear o som</translation>
    </message>
    <message>
        <source>(can rename only one sound at a time)</source>
        <comment>40</comment>
        <translation>(só é possível renomear um som por vez)</translation>
    </message>
    <message>
        <source>rename the picture</source>
        <comment>41</comment>
        <translation>renomear a imagem</translation>
    </message>
    <message>
        <source>(can rename only one picture at a time)</source>
        <comment>42</comment>
        <translation>(só é possível renomear uma imagem por vez)</translation>
    </message>
    <message>
        <source>rename picture "%s" to</source>
        <comment>43</comment>
        <translation>renomear a imagem "%s" para</translation>
    </message>
    <message>
        <source>rename sound "%s" to</source>
        <comment>44</comment>
        <translation>renomear o som "%s" para</translation>
    </message>
    <message>
        <source>error -- could not rename</source>
        <comment>45</comment>
        <translation>erro -- não foi possível renomear</translation>
    </message>
    <message>
        <source>The on-line help system is not properly installed.  Please re-install it.</source>
        <comment>46</comment>
        <translation>A ajuda on-line não está instalada corretamente.  Instale-a de novo.</translation>
    </message>
    <message>
        <source>Scribbix Statements: Basic Drawing</source>
        <comment>47</comment>
        <translation>Instruções do Scribbix: desenho básico</translation>
    </message>
    <message>
        <source>Scribbix Statements: Advanced Drawing</source>
        <comment>48</comment>
        <translation>Instruções do Scribbix: desenho avançado</translation>
    </message>
    <message>
        <source>Scribbix Statements: Program Control</source>
        <comment>49</comment>
        <translation>Instruções do Scribbix: controle do programa</translation>
    </message>
    <message>
        <source>Scribbix Statements: Miscellaneous</source>
        <comment>50</comment>
        <translation>Instruções do Scribbix: diversas</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Input and Output</source>
        <comment>51</comment>
        <translation>Funções internas do Scribbix: entrada e saída</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Math</source>
        <comment>52</comment>
        <translation>Funções internas do Scribbix: matemática</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Strings</source>
        <comment>53</comment>
        <translation>Funções internas do Scribbix: strings</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: State</source>
        <comment>54</comment>
        <translation>Funções internas do Scribbix: estado</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Variables</source>
        <comment>55</comment>
        <translation>Funções internas do Scribbix: variáveis</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Lists</source>
        <comment>56</comment>
        <translation>Funções internas do Scribbix: listas</translation>
    </message>
    <message>
        <source>Scribbix Built-In Functions: Miscellaneous</source>
        <comment>57</comment>
        <translation>Funções internas do Scribbix: diversas</translation>
    </message>
    <message>
        <source>This file is damaged.

You can try to use it, but it might not run properly.

Get another copy of this file.</source>
        <comment>63</comment>
        <translation>Este arquivo está danificado.

Você pode tentar usá-lo, mas ele talvez não funcione direito.

Consiga outra cópia deste arquivo.</translation>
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

Este arquivo foi salvo com o Scribbix versão %ld.%ld.%ld,
que é mais nova que a versão do Scribbix
que você está usando.

Este arquivo pode usar recursos que
a sua versão do Scribbix não tem.

Talvez seja hora de atualizar a sua versão?</translation>
    </message>
    <message>
        <source>You cannot edit a program while another program is running.

Either wait for the program to stop, or stop it and then edit.</source>
        <comment>65</comment>
        <translation>Não é possível editar um programa enquanto outro programa está em execução.

Espere o programa parar, ou pare-o e depois edite.</translation>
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
        <translation>Você sabia?

O Scribbix funciona melhor quando a tela mostra MAIS de 256 cores.

Recomendamos 65536 cores (16 bits):
   * Escolha Iniciar-&gt;Configurações-&gt;Painel de controle
   * Clique duas vezes em Vídeo
   * Escolha a guia Configurações
   * Mude o número de cores.</translation>
    </message>
    <message>
        <source>Scribbix is not properly installed.  Please re-install it.</source>
        <comment>67</comment>
        <translation>O Scribbix não está instalado corretamente.  Instale-o de novo.</translation>
    </message>
    <message>
        <source>Pen... Functions</source>
        <comment>68</comment>
        <translation>Funções Pen...</translation>
    </message>
</context>
<context>
    <name>Compile Errors</name>
    <message>
        <source>a LOCAL statement must specify at least one local variable</source>
        <comment>2</comment>
        <translation>uma instrução LOCAL deve indicar pelo menos uma variável local</translation>
    </message>
    <message>
        <source>The Library file does not exist.</source>
        <comment>3</comment>
        <translation>O arquivo de biblioteca não existe.</translation>
    </message>
    <message>
        <source>The Library command has a bad or missing library name.</source>
        <comment>4</comment>
        <translation>O comando Library tem um nome de biblioteca errado ou ausente.</translation>
    </message>
    <message>
        <source>The library has errors.  Open the file and Run it to see what's wrong.</source>
        <comment>5</comment>
        <translation>A biblioteca tem erros.  Abra o arquivo e execute-o para ver o que está errado.</translation>
    </message>
    <message>
        <source>The library has non-function stuff.  A library file can have only function definitions and Library statements.</source>
        <comment>6</comment>
        <translation>A biblioteca tem coisas que não são funções.  Um arquivo de biblioteca só pode ter definições de funções e instruções Library.</translation>
    </message>
    <message>
        <source>Illegal Function declaration...</source>
        <comment>8</comment>
        <translation>Declaração Function inválida...</translation>
    </message>
    <message>
        <source>Illegal Function declaration -- the argument list is missing.  For example, the following are legal Function declarations:

   Function myFunc(size)

   Function anotherFunc()</source>
        <comment>9</comment>
        <translation>Declaração Function inválida -- falta a lista de argumentos.  Por exemplo, estas são declarações Function válidas:

   Function myFunc(size)

   Function anotherFunc()</translation>
    </message>
    <message>
        <source>A compound statement must have at least one following statement which is indented to the right relative to it. 

BAD:                      GOOD:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</source>
        <comment>10</comment>
        <translation>Uma instrução composta precisa ser seguida de pelo menos uma instrução com recuo maior para a direita. 

ERRADO:                   CERTO:
  IF z&gt;0                  IF z&gt;0
  PRINT "done"            PRINT "done"</translation>
    </message>
    <message>
        <source>Illegal argument in the Function declaration.  All arguments must be names of variables (e.g. "X"), or indirect names (e.g. "*X") -- they must not have operators (e.g. "X+1") and must not be constants (e.g. "12")...</source>
        <comment>11</comment>
        <translation>Argumento inválido na declaração Function.  Todos os argumentos devem ser nomes de variáveis (p. ex. "X") ou nomes indiretos (p. ex. "*X") -- não podem ter operadores (p. ex. "X+1") nem ser constantes (p. ex. "12")...</translation>
    </message>
    <message>
        <source>A Library command cannot be a part of a function...</source>
        <comment>12</comment>
        <translation>Um comando Library não pode fazer parte de uma função...</translation>
    </message>
    <message>
        <source>A new Function cannot start inside another Function...</source>
        <comment>13</comment>
        <translation>Uma nova Function não pode começar dentro de outra Function...</translation>
    </message>
    <message>
        <source>Illegal argument to the LOCAL statement.  The only acceptable arguments are simple variables (e.g. X), or assignments to simple variables (e.g. X=1).</source>
        <comment>14</comment>
        <translation>Argumento inválido para a instrução LOCAL.  Só são aceitos variáveis simples (p. ex. X) ou atribuições a variáveis simples (p. ex. X=1).</translation>
    </message>
    <message>
        <source>cannot handle this  LONG  line</source>
        <comment>15</comment>
        <translation>não é possível tratar esta linha  LONGA DEMAIS</translation>
    </message>
    <message>
        <source>cannot understand the statement.  If it's an assignment statement, the assignment can only be to a variable, to a list element or to an associative array element</source>
        <comment>16</comment>
        <translation>não foi possível entender a instrução.  Se for uma atribuição, ela só pode ser a uma variável, a um elemento de lista ou a um elemento de array associativo</translation>
    </message>
    <message>
        <source>The statement ended a bit too soon -- e.g. in "A = X +" there is a missing expression to the right of the plus sign.</source>
        <comment>17</comment>
        <translation>A instrução terminou cedo demais -- p. ex. em "A = X +" falta uma expressão à direita do sinal de mais.</translation>
    </message>
    <message>
        <source>Did you mean "%s", or "%s", or maybe something else?</source>
        <comment>18</comment>
        <translation>Você quis dizer "%s", ou "%s", ou talvez outra coisa?</translation>
    </message>
    <message>
        <source>cannot understand "%s".</source>
        <comment>19</comment>
        <translation>não foi possível entender "%s".</translation>
    </message>
    <message>
        <source>the "%s" command cannot have %d arguments.</source>
        <comment>20</comment>
        <translation>o comando "%s" não pode ter %d argumentos.</translation>
    </message>
    <message>
        <source>The built-in function '%s' requires %d parameters, but you specified %d.</source>
        <comment>21</comment>
        <translation>A função interna '%s' exige %d parâmetros, mas você informou %d.</translation>
    </message>
    <message>
        <source>a string starts with a double-quote, but does not end with one.</source>
        <comment>22</comment>
        <translation>uma string começa com aspas, mas não termina com aspas.</translation>
    </message>
    <message>
        <source>the number is FAR too long.</source>
        <comment>23</comment>
        <translation>o número é longo DEMAIS.</translation>
    </message>
    <message>
        <source>could not make sense of the line</source>
        <comment>24</comment>
        <translation>não foi possível dar sentido à linha</translation>
    </message>
    <message>
        <source>could not understand the line</source>
        <comment>25</comment>
        <translation>não foi possível entender a linha</translation>
    </message>
    <message>
        <source>the expression is too complicated.</source>
        <comment>26</comment>
        <translation>a expressão é complicada demais.</translation>
    </message>
    <message>
        <source>the parentheses are not balanced.</source>
        <comment>27</comment>
        <translation>os parênteses não estão equilibrados.</translation>
    </message>
    <message>
        <source>a '(' has no matching ')'</source>
        <comment>28</comment>
        <translation>um '(' não tem o ')' correspondente</translation>
    </message>
    <message>
        <source>a ')' has no corresponding '('</source>
        <comment>29</comment>
        <translation>um ')' não tem o '(' correspondente</translation>
    </message>
    <message>
        <source>illegal associative array use</source>
        <comment>30</comment>
        <translation>uso inválido de array associativo</translation>
    </message>
    <message>
        <source>a '[' has no matching ']'</source>
        <comment>31</comment>
        <translation>um '[' não tem o ']' correspondente</translation>
    </message>
    <message>
        <source>the square braces are not closed</source>
        <comment>32</comment>
        <translation>os colchetes não estão fechados</translation>
    </message>
    <message>
        <source>a ']' has no corresponding '['</source>
        <comment>33</comment>
        <translation>um ']' não tem o '[' correspondente</translation>
    </message>
    <message>
        <source>cannot understand this expression.</source>
        <comment>34</comment>
        <translation>não foi possível entender esta expressão.</translation>
    </message>
    <message>
        <source>the expression is too mind boggling for Scribbix.</source>
        <comment>35</comment>
        <translation>a expressão é complicada demais até para o Scribbix.</translation>
    </message>
    <message>
        <source>bad function call.</source>
        <comment>36</comment>
        <translation>chamada de função incorreta.</translation>
    </message>
    <message>
        <source>function "%s" was never defined</source>
        <comment>37</comment>
        <translation>a função "%s" nunca foi definida</translation>
    </message>
    <message>
        <source>bad argument: an operator is missing (e.g. "1 2" instead of "1+2" etc.).</source>
        <comment>38</comment>
        <translation>argumento incorreto: falta um operador (p. ex. "1 2" em vez de "1+2" etc.).</translation>
    </message>
    <message>
        <source>bad argument: an operand is missing (e.g. "1 *" instead of "1 * 8" etc.)</source>
        <comment>39</comment>
        <translation>argumento incorreto: falta um operando (p. ex. "1 *" em vez de "1 * 8" etc.)</translation>
    </message>
    <message>
        <source>a "%s" statement is a compound statement, and it cannot be on the same line as another compound statement.  Put it in a separate line.</source>
        <comment>40</comment>
        <translation>uma instrução "%s" é composta e não pode ficar na mesma linha que outra instrução composta.  Coloque-a numa linha separada.</translation>
    </message>
    <message>
        <source>too many continuation lines -- %d is the limit, and it seems reasonable enough...</source>
        <comment>41</comment>
        <translation>linhas de continuação demais -- o limite é %d, e parece bem razoável...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many decimal points...</source>
        <comment>42</comment>
        <translation>não foi possível entender "%s" -- parece um número com pontos decimais demais...</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with a decimal point in the exponent.  The exponent must not have a decimal point.</source>
        <comment>43</comment>
        <translation>não foi possível entender "%s" -- parece um número com ponto decimal no expoente.  O expoente não pode ter ponto decimal.</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number with too many 'E' characters ...</source>
        <comment>44</comment>
        <translation>não foi possível entender "%s" -- parece um número com caracteres 'E' demais ...</translation>
    </message>
    <message>
        <source>the number "%s" ends with a letter</source>
        <comment>45</comment>
        <translation>o número "%s" termina com uma letra</translation>
    </message>
    <message>
        <source>a '}' has no corresponding '{'</source>
        <comment>46</comment>
        <translation>uma '}' não tem a '{' correspondente</translation>
    </message>
    <message>
        <source>illegal use of a list</source>
        <comment>47</comment>
        <translation>uso inválido de uma lista</translation>
    </message>
    <message>
        <source>a '{' has no corresponding '}'</source>
        <comment>48</comment>
        <translation>uma '{' não tem a '}' correspondente</translation>
    </message>
    <message>
        <source>this statement began as an assignment statement to a list element, but it did not end as such</source>
        <comment>49</comment>
        <translation>esta instrução começou como atribuição a um elemento de lista, mas não terminou assim</translation>
    </message>
    <message>
        <source>there is an odd number of '|' characters in the string.  The number must even (or zero).  If you want to use literal '|', precede them with '\'</source>
        <comment>50</comment>
        <translation>há um número ímpar de caracteres '|' na string.  O número deve ser par (ou zero).  Para um '|' literal, coloque '\' antes dele</translation>
    </message>
    <message>
        <source>there are too many '|' characters in the string serving as expression evaluators.  If you want to use literal '|', precede them with '\'</source>
        <comment>51</comment>
        <translation>há caracteres '|' demais na string servindo para avaliar expressões.  Para um '|' literal, coloque '\' antes dele</translation>
    </message>
    <message>
        <source>there is an extra comma, or missing stuff between commas.  For example, 'GOTO ,2,3' has something missing before the comma, and 'GOTO 1,,2,3' has an extra comma</source>
        <comment>52</comment>
        <translation>há uma vírgula sobrando, ou falta algo entre vírgulas.  Por exemplo, em 'GOTO ,2,3' falta algo antes da vírgula, e 'GOTO 1,,2,3' tem uma vírgula a mais</translation>
    </message>
    <message>
        <source>a list element index cannot be null -- put something inside the square braces</source>
        <comment>53</comment>
        <translation>o índice de um elemento de lista não pode ficar vazio -- coloque algo entre os colchetes</translation>
    </message>
    <message>
        <source>an associative array index cannot be null -- put something inside the curly braces</source>
        <comment>54</comment>
        <translation>o índice de um array associativo não pode ficar vazio -- coloque algo entre as chaves</translation>
    </message>
    <message>
        <source>illegal comma in an index of an associative array element.  The index should be a single expression</source>
        <comment>56</comment>
        <translation>vírgula inválida no índice de um elemento de array associativo.  O índice deve ser uma única expressão</translation>
    </message>
    <message>
        <source>illegal use of curly braces '{' and '}'.  Curly braces can only be used as an index into an associative array</source>
        <comment>57</comment>
        <translation>uso inválido das chaves '{' e '}'.  As chaves só podem ser usadas como índice de um array associativo</translation>
    </message>
    <message>
        <source>illegal use of a comma</source>
        <comment>58</comment>
        <translation>uso inválido de uma vírgula</translation>
    </message>
    <message>
        <source>illegal use of parentheses after a list element of an associative array element</source>
        <comment>59</comment>
        <translation>uso inválido de parênteses depois de um elemento de lista de um elemento de array associativo</translation>
    </message>
    <message>
        <source>cannot understand "%s" -- looks like a number in scientific notation but without an exponent</source>
        <comment>60</comment>
        <translation>não foi possível entender "%s" -- parece um número em notação científica, mas sem expoente</translation>
    </message>
    <message>
        <source>you cannot re-define a built-in function.  Use a different name (or maybe, by luck, the built-in function does what you want...)</source>
        <comment>61</comment>
        <translation>não é possível redefinir uma função interna.  Use outro nome (ou talvez, por sorte, a função interna já faça o que você quer...)</translation>
    </message>
    <message>
        <source>this statement contains a division by zero (e.g. A/(6-2*3) is illegal because it is illegal to divide by zero)</source>
        <comment>62</comment>
        <translation>esta instrução contém uma divisão por zero (p. ex. A/(6-2*3) é inválido porque não se pode dividir por zero)</translation>
    </message>
</context>
<context>
    <name>Run Time Errors</name>
    <message>
        <source>The error was detected while executing code in exec():
%s</source>
        <comment>1</comment>
        <translation>O erro foi detectado ao executar código em exec():
%s</translation>
    </message>
    <message>
        <source>The error was found in code created at run-time (and compiled by exec()).</source>
        <comment>2</comment>
        <translation>O erro está em código criado durante a execução (e compilado por exec()).</translation>
    </message>
    <message>
        <source>a name of a variable was expected here, but something else was found</source>
        <comment>3</comment>
        <translation>era esperado aqui o nome de uma variável, mas foi encontrada outra coisa</translation>
    </message>
    <message>
        <source>there is some illegal stuff to the right of the "=" sign</source>
        <comment>4</comment>
        <translation>há algo inválido à direita do sinal "="</translation>
    </message>
    <message>
        <source>a comma is illegal in this context</source>
        <comment>5</comment>
        <translation>uma vírgula não é permitida aqui</translation>
    </message>
    <message>
        <source>a Return statement is not legal outside of a Function</source>
        <comment>6</comment>
        <translation>uma instrução Return não é permitida fora de uma Function</translation>
    </message>
    <message>
        <source>the PICTURE statement's second argument, if used, must be either 0 (do not re-define if already defined) or 1 (always re-define the picture).</source>
        <comment>7</comment>
        <translation>o segundo argumento da instrução PICTURE, se usado, deve ser 0 (não redefinir se já definida) ou 1 (sempre redefinir a imagem).</translation>
    </message>
    <message>
        <source>a Picture definition can not be nested inside another Picture definition</source>
        <comment>8</comment>
        <translation>uma definição Picture não pode ficar dentro de outra definição Picture</translation>
    </message>
    <message>
        <source>a Picture definition can not be start inside a Fill</source>
        <comment>9</comment>
        <translation>uma definição Picture não pode começar dentro de um Fill</translation>
    </message>
    <message>
        <source>a Picture cannot be defined while another Picture is being moved</source>
        <comment>10</comment>
        <translation>não é possível definir uma Picture enquanto outra Picture está sendo movida</translation>
    </message>
    <message>
        <source>the Pen command requires arguments of the form name=value, e.g. speed=100</source>
        <comment>11</comment>
        <translation>o comando Pen exige argumentos da forma nome=valor, p. ex. speed=100</translation>
    </message>
    <message>
        <source>the animation's speed or duration parameters must be greater than zero </source>
        <comment>12</comment>
        <translation>a velocidade e a duração da animação devem ser maiores que zero </translation>
    </message>
    <message>
        <source>the name=, copy= or picture= options of the Pen command cannot be used while defining a picture or doing a Fill</source>
        <comment>13</comment>
        <translation>as opções name=, copy= e picture= do comando Pen não podem ser usadas durante a definição de uma imagem ou um Fill</translation>
    </message>
    <message>
        <source>a name of a picture can be a number, but this number is a bit too high</source>
        <comment>14</comment>
        <translation>o nome de uma imagem pode ser um número, mas este número é alto demais</translation>
    </message>
    <message>
        <source>Picture "%s" was never defined</source>
        <comment>15</comment>
        <translation>a imagem "%s" nunca foi definida</translation>
    </message>
    <message>
        <source>illegal 'above' argument.  The argument can be 0 (move under the background), or 1 (move above)</source>
        <comment>16</comment>
        <translation>argumento 'above' inválido.  Ele pode ser 0 (mover por baixo do fundo) ou 1 (mover por cima)</translation>
    </message>
    <message>
        <source>illegal 'trail' argument.  The argument can be 0 (no trail), 1 (pen mode), or 2 (smear mode)</source>
        <comment>17</comment>
        <translation>argumento 'trail' inválido.  Ele pode ser 0 (sem rastro), 1 (modo caneta) ou 2 (modo borrão)</translation>
    </message>
    <message>
        <source>illegal 'end' argument.  The argument can be 0 (erase @end), 1 (leave), or 2 (leave a copy)</source>
        <comment>18</comment>
        <translation>argumento 'end' inválido.  Ele pode ser 0 (apagar no fim), 1 (deixar) ou 2 (deixar uma cópia)</translation>
    </message>
    <message>
        <source>illegal fontsize=%.0f; must be greater than 5</source>
        <comment>19</comment>
        <translation>fontsize=%.0f inválido; deve ser maior que 5</translation>
    </message>
    <message>
        <source>the fontstyle parameter cannot be numeric.   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>20</comment>
        <translation>o parâmetro fontstyle não pode ser numérico.   Você pode usar o comando Font Style do menu Ferramentas para inserir uma string válida</translation>
    </message>
    <message>
        <source>illegal fontstyle "%s".   You may want to use the Font Style command in the Tools menu to insert a legal string</source>
        <comment>21</comment>
        <translation>fontstyle "%s" inválido.   Você pode usar o comando Font Style do menu Ferramentas para inserir uma string válida</translation>
    </message>
    <message>
        <source>the fontname parameter cannot be numeric.   Try using the Font Name command in the Tools menu to insert a legal string</source>
        <comment>22</comment>
        <translation>o parâmetro fontname não pode ser numérico.   Tente o comando Font Name do menu Ferramentas para inserir uma string válida</translation>
    </message>
    <message>
        <source>errors related to font name "%s".   Either the font does not exist, or the requested size/style cannot be created</source>
        <comment>23</comment>
        <translation>erros com a fonte "%s".   Ou a fonte não existe, ou o tamanho ou estilo pedidos não podem ser criados</translation>
    </message>
    <message>
        <source>could not understand "%s=..."</source>
        <comment>24</comment>
        <translation>não foi possível entender "%s=..."</translation>
    </message>
    <message>
        <source>if you use four arguments in a Repeat statement, then the first argument must be a name of a variable.  For example,
   Repeat i, 0, 100, 2</source>
        <comment>25</comment>
        <translation>se uma instrução Repeat tiver quatro argumentos, o primeiro deve ser o nome de uma variável.  Por exemplo:
   Repeat i, 0, 100, 2</translation>
    </message>
    <message>
        <source>Repeat cannot be executed zero times</source>
        <comment>26</comment>
        <translation>Repeat não pode ser executado zero vezes</translation>
    </message>
    <message>
        <source>Repeat's step size cannot be zero</source>
        <comment>27</comment>
        <translation>o passo de Repeat não pode ser zero</translation>
    </message>
    <message>
        <source>(obsolete msg)</source>
        <comment>28</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you cannot start a Fill while moving a picture in move="below" mode, because filled regions are always displayed above the background</source>
        <comment>29</comment>
        <translation>não é possível começar um Fill enquanto uma imagem se move no modo move="below", porque as áreas preenchidas ficam sempre acima do fundo</translation>
    </message>
    <message>
        <source>you cannot start a new Fill before the current Fill is done</source>
        <comment>30</comment>
        <translation>não é possível começar um novo Fill antes de o Fill atual terminar</translation>
    </message>
    <message>
        <source>an illegal Fill pattern %d was used</source>
        <comment>31</comment>
        <translation>foi usado um padrão de Fill %d inválido</translation>
    </message>
    <message>
        <source>a Return was executed inside a Fill block - you cannot not do that because it leaves the filled region in an undefined state</source>
        <comment>32</comment>
        <translation>um Return foi executado dentro de um bloco Fill - isso não é possível, porque deixa a área preenchida num estado indefinido</translation>
    </message>
    <message>
        <source>the Sound statement's second argument, if used, must be either 1 (wait) or 0 (no wait).</source>
        <comment>33</comment>
        <translation>o segundo argumento da instrução Sound, se usado, deve ser 1 (esperar) ou 0 (não esperar).</translation>
    </message>
    <message>
        <source>sound "%s" does not exist.  For a list of available sounds, use Sounds &amp;&amp; Pictures command from the Tools menu</source>
        <comment>34</comment>
        <translation>o som "%s" não existe.  Para ver a lista de sons disponíveis, use o comando Sons &amp;&amp; imagens do menu Ferramentas</translation>
    </message>
    <message>
        <source>an Else or ElsIf statement has no corresponding If</source>
        <comment>35</comment>
        <translation>uma instrução Else ou ElsIf não tem o If correspondente</translation>
    </message>
    <message>
        <source>variable '%s' is undefined -- it was never assigned a value</source>
        <comment>36</comment>
        <translation>a variável '%s' não está definida -- nunca recebeu um valor</translation>
    </message>
    <message>
        <source>the function call could not be completed, bacause of a %s</source>
        <comment>37</comment>
        <translation>a chamada de função não pôde ser concluída, por causa de: %s</translation>
    </message>
    <message>
        <source>division by zero</source>
        <comment>38</comment>
        <translation>divisão por zero</translation>
    </message>
    <message>
        <source>negative argument to the sqrt function</source>
        <comment>39</comment>
        <translation>argumento negativo para a função sqrt</translation>
    </message>
    <message>
        <source>you cannot change the pen to a picture when allowing more then one graphics windows.  You can fix that by checking the box in the Preferences menu</source>
        <comment>40</comment>
        <translation>não é possível transformar a caneta numa imagem quando se permite mais de uma janela gráfica.  Para resolver, marque a caixa no menu Preferências</translation>
    </message>
    <message>
        <source>the argument of %s() must be between -1 and 1</source>
        <comment>41</comment>
        <translation>o argumento de %s() deve estar entre -1 e 1</translation>
    </message>
    <message>
        <source>the argument of ascii() must be a string with exactly one charcter</source>
        <comment>42</comment>
        <translation>o argumento de ascii() deve ser uma string com exatamente um caractere</translation>
    </message>
    <message>
        <source>the argument of char() must be between 0 and 255</source>
        <comment>43</comment>
        <translation>o argumento de char() deve estar entre 0 e 255</translation>
    </message>
    <message>
        <source>substr's second and third arguments must not be negative</source>
        <comment>44</comment>
        <translation>o segundo e o terceiro argumentos de substr não podem ser negativos</translation>
    </message>
    <message>
        <source>the circle's radius is too small</source>
        <comment>45</comment>
        <translation>o raio do círculo é pequeno demais</translation>
    </message>
    <message>
        <source>Repeat loop limit (%ld iterations) was reached.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>46</comment>
        <translation>o limite dos laços Repeat (%ld repetições) foi atingido.  O limite pode ser alterado ou removido com o comando Preferências do menu Arquivo</translation>
    </message>
    <message>
        <source>the 'name' argument, if used, must be the first argument in the Pen comman.</source>
        <comment>47</comment>
        <translation>o argumento 'name', se usado, deve ser o primeiro argumento do comando Pen.</translation>
    </message>
    <message>
        <source>the Pause argument must be positive</source>
        <comment>48</comment>
        <translation>o argumento de Pause deve ser positivo</translation>
    </message>
    <message>
        <source>an element of an associative array is undefined -- it was never assigned a value.  Check the value of the index in {..}</source>
        <comment>49</comment>
        <translation>um elemento de um array associativo não está definido -- nunca recebeu um valor.  Confira o valor do índice em {..}</translation>
    </message>
    <message>
        <source>the width of the ask() input field is too small.  Use a value wide enough to hold the reply to ask()</source>
        <comment>50</comment>
        <translation>o campo de entrada de ask() é estreito demais.  Use um valor largo o bastante para a resposta a ask()</translation>
    </message>
    <message>
        <source>it is illegal to have a null ("") name of a picture.  A picture must have a name which is between 1 and 127 characters long</source>
        <comment>51</comment>
        <translation>uma imagem não pode ter nome vazio ("").  O nome de uma imagem deve ter entre 1 e 127 caracteres</translation>
    </message>
    <message>
        <source>the Picture's name is too long.  It must be between 1 and 127 characters long</source>
        <comment>52</comment>
        <translation>o nome da imagem é longo demais.  Ele deve ter entre 1 e 127 caracteres</translation>
    </message>
    <message>
        <source>you cannot execute CURVE while the previous CURVE is still running</source>
        <comment>53</comment>
        <translation>não é possível executar CURVE enquanto o CURVE anterior ainda está em andamento</translation>
    </message>
    <message>
        <source>function "%s" was called with more parameters than are defined in the Function statement</source>
        <comment>54</comment>
        <translation>a função "%s" foi chamada com mais parâmetros do que os definidos na instrução Function</translation>
    </message>
    <message>
        <source>call nesting limit (%ld nested calls) was reached when %s() was called.  The limit can be modified, or removed, from the Preferences command in the File menu</source>
        <comment>55</comment>
        <translation>o limite de chamadas aninhadas (%ld chamadas) foi atingido ao chamar %s().  O limite pode ser alterado ou removido com o comando Preferências do menu Arquivo</translation>
    </message>
    <message>
        <source>the seq() function call is illegal in this context.  Use it only with the 'picture' mode of the Pen command</source>
        <comment>56</comment>
        <translation>a chamada de seq() não é permitida aqui.  Use-a só com o modo 'picture' do comando Pen</translation>
    </message>
    <message>
        <source>illegal parameter to the defined() function.  Use only a single variable, e.g. defined(A)</source>
        <comment>57</comment>
        <translation>parâmetro inválido para a função defined().  Use só uma variável, p. ex. defined(A)</translation>
    </message>
    <message>
        <source>sound "%s" cannot be played, probably because it is not a sampled sound (status=%d).  Playing other sounds is OK, though </source>
        <comment>58</comment>
        <translation>o som "%s" não pode ser tocado, provavelmente porque não é um som amostrado (status=%d).  Os outros sons podem ser tocados </translation>
    </message>
    <message>
        <source>sound "%s" cannot be played (status=%d)</source>
        <comment>59</comment>
        <translation>o som "%s" não pode ser tocado (status=%d)</translation>
    </message>
    <message>
        <source>The "Local" statement can only be used inside a Function</source>
        <comment>60</comment>
        <translation>A instrução "Local" só pode ser usada dentro de uma Function</translation>
    </message>
    <message>
        <source>Picture "%s" is a multi-frame picture, and therefore cannot be used for drawing the background.  Only single-frame picture can be used in the CLEAR statement</source>
        <comment>61</comment>
        <translation>A imagem "%s" tem vários quadros e por isso não pode ser usada para desenhar o fundo.  Na instrução CLEAR só podem ser usadas imagens de um quadro</translation>
    </message>
    <message>
        <source>a single-frame picture cannot have '(' character in the name</source>
        <comment>62</comment>
        <translation>uma imagem de um quadro não pode ter o caractere '(' no nome</translation>
    </message>
    <message>
        <source>The multi-frame sequence for direction %d contains gaps, and thus cannot be used.  An example of a frame gap is a sequence with frames #1 and #3, with no frame #2</source>
        <comment>63</comment>
        <translation>A sequência de quadros da direção %d tem lacunas e por isso não pode ser usada.  Uma lacuna é, por exemplo, uma sequência com os quadros nº 1 e nº 3, sem o nº 2</translation>
    </message>
    <message>
        <source>"%s" is an illegal name for a picture (illegal both for a single-frame and for a multi-frame picture)</source>
        <comment>64</comment>
        <translation>"%s" não é um nome válido para uma imagem (nem de um quadro nem de vários quadros)</translation>
    </message>
    <message>
        <source>illegal "draw" argument.  Use either draw="yes" or draw="no"</source>
        <comment>65</comment>
        <translation>argumento "draw" inválido.  Use draw="yes" ou draw="no"</translation>
    </message>
    <message>
        <source>argument form "*%s" denotes indirection (call by name).  The only legal use of this form is in the argument list of a Function statement</source>
        <comment>66</comment>
        <translation>a forma de argumento "*%s" indica indireção (chamada por nome).  Essa forma só pode ser usada na lista de argumentos de uma instrução Function</translation>
    </message>
    <message>
        <source>the function's argument "*%s" cannot be bound to a corresponding parameter in the function's call: either the parameter is missing, or it is not a simple variable</source>
        <comment>67</comment>
        <translation>o argumento "*%s" da função não pode ser ligado a nenhum parâmetro da chamada: ou o parâmetro está faltando, ou não é uma variável simples</translation>
    </message>
    <message>
        <source>Scribbix ran out of stack space.  This typically happens when function call nesting (currently at %d levels) is too deep</source>
        <comment>68</comment>
        <translation>O Scribbix ficou sem espaço de pilha.  Isso costuma acontecer quando as chamadas de função estão aninhadas demais (agora %d níveis)</translation>
    </message>
    <message>
        <source>an associative array '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>69</comment>
        <translation>o array associativo '%s' tem uma lista como índice.  Só uma string ou um número podem ser usados como índice</translation>
    </message>
    <message>
        <source>a list cannot appear in any expression other than list concatenation (e.g. 'List1 . List2')</source>
        <comment>70</comment>
        <translation>uma lista só pode aparecer numa concatenação de listas (p. ex. 'List1 . List2')</translation>
    </message>
    <message>
        <source>a list '%s' has a list as an index.  Only a string or a number can be used as an index</source>
        <comment>71</comment>
        <translation>a lista '%s' tem uma lista como índice.  Só uma string ou um número podem ser usados como índice</translation>
    </message>
    <message>
        <source>the index of list '%s' is either too big (greater than 16777216) or is negative</source>
        <comment>72</comment>
        <translation>o índice da lista '%s' é grande demais (maior que 16777216) ou negativo</translation>
    </message>
    <message>
        <source>an associative array '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>73</comment>
        <translation>o array associativo '%s' tem um array associativo como índice.  Só uma string ou um número podem ser usados como índice</translation>
    </message>
    <message>
        <source>an associative array cannot appear in an expression that has any operators</source>
        <comment>74</comment>
        <translation>um array associativo não pode aparecer numa expressão com operadores</translation>
    </message>
    <message>
        <source>a list '%s' has an associative array as an index.  Only a string or a number can be used as an index</source>
        <comment>75</comment>
        <translation>a lista '%s' tem um array associativo como índice.  Só uma string ou um número podem ser usados como índice</translation>
    </message>
    <message>
        <source>argument *'%s' of function '%s' is an indirect argument, and thus must have a corresponding argument in the call.  But it doesn't</source>
        <comment>76</comment>
        <translation>o argumento *'%s' da função '%s' é indireto e por isso precisa de um argumento correspondente na chamada.  Mas não tem</translation>
    </message>
    <message>
        <source>an element of a list is undefined -- it was never assigned a value.  Check the value of the index in [..]</source>
        <comment>77</comment>
        <translation>um elemento de uma lista não está definido -- nunca recebeu um valor.  Confira o valor do índice em [..]</translation>
    </message>
    <message>
        <source>a BREAK statement must be inside a REPEAT statement -- it has no meaning outside a REPEAT</source>
        <comment>78</comment>
        <translation>uma instrução BREAK precisa estar dentro de uma instrução REPEAT -- fora de um REPEAT ela não tem sentido</translation>
    </message>
    <message>
        <source>the first parameter of the built-in function %s should be a list</source>
        <comment>79</comment>
        <translation>o primeiro parâmetro da função interna %s deve ser uma lista</translation>
    </message>
    <message>
        <source>the first parameter of the %s function should be an associative array</source>
        <comment>80</comment>
        <translation>o primeiro parâmetro da função %s deve ser um array associativo</translation>
    </message>
    <message>
        <source>the argument to %s() is an empty list.  The function can only work on lists of one or more elements</source>
        <comment>81</comment>
        <translation>o argumento de %s() é uma lista vazia.  A função só trabalha com listas de um ou mais elementos</translation>
    </message>
    <message>
        <source>the argument to %s() is a literal list.  The function can only work on a list stored in a variable</source>
        <comment>82</comment>
        <translation>o argumento de %s() é uma lista literal.  A função só trabalha com uma lista guardada numa variável</translation>
    </message>
    <message>
        <source>the second argument of sublist() is out of range.  It must be a legal index number for the list specified;  The list has %ld elements</source>
        <comment>83</comment>
        <translation>o segundo argumento de sublist() está fora do intervalo.  Ele deve ser um índice válido da lista indicada;  a lista tem %ld elementos</translation>
    </message>
    <message>
        <source>the third argument of sublist() is negative.  It specifies the length of the sublist, and cannot be negative.</source>
        <comment>84</comment>
        <translation>o terceiro argumento de sublist() é negativo.  Ele indica o comprimento da sublista e não pode ser negativo.</translation>
    </message>
    <message>
        <source>illegal argument in type() -- the argument should be a simple variable (e.g. X), or a list/array element (e.g. L[2] or A{"z"})</source>
        <comment>85</comment>
        <translation>argumento inválido em type() -- ele deve ser uma variável simples (p. ex. X) ou um elemento de lista ou array (p. ex. L[2] ou A{"z"})</translation>
    </message>
    <message>
        <source>a color can be specified either by three R,G,B numeric arguments, or by a list with three R,G,B elements</source>
        <comment>86</comment>
        <translation>uma cor é indicada por três argumentos numéricos R,G,B ou por uma lista com três elementos R,G,B</translation>
    </message>
    <message>
        <source>the specified list has %d elements;  expecting a list with three R,B,G elements</source>
        <comment>87</comment>
        <translation>a lista indicada tem %d elementos;  era esperada uma lista com três elementos R,G,B</translation>
    </message>
    <message>
        <source>the R,G,B colors must each be specified by a number in the range 0 to 1</source>
        <comment>88</comment>
        <translation>as cores R,G,B devem ser indicadas cada uma por um número entre 0 e 1</translation>
    </message>
    <message>
        <source>element [%d] of the list cannot be evaluated to a number</source>
        <comment>89</comment>
        <translation>o elemento [%d] da lista não pode ser avaliado como número</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has a zero-length line; for example, "x x\n x \n" has three lines, the third being zero-length.</source>
        <comment>90</comment>
        <translation>a string que indica o padrão FILL tem uma linha vazia; por exemplo, "x x\n x \n" tem três linhas, e a terceira está vazia.</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern must have lines of equal length;  however, the first line had %d characters, while line #%d had %d characters</source>
        <comment>91</comment>
        <translation>as linhas da string que indica o padrão FILL devem ter o mesmo comprimento;  mas a primeira linha tinha %d caracteres, e a linha nº %d tinha %d</translation>
    </message>
    <message>
        <source>the string specifying the FILL pattern has n lines, each with m characters.  The legal values of n and m are 1, 2, 4, or 8.  The specified string had n=%d and m=%d</source>
        <comment>92</comment>
        <translation>a string que indica o padrão FILL tem n linhas com m caracteres cada.  Os valores válidos de n e m são 1, 2, 4 ou 8.  A string indicada tinha n=%d e m=%d</translation>
    </message>
    <message>
        <source>the first argument of form() must be a string, serving as the header of the form</source>
        <comment>93</comment>
        <translation>o primeiro argumento de form() deve ser uma string, que serve de título do formulário</translation>
    </message>
    <message>
        <source>the second argument of form() must be a list with one to five elements, each must be a string or a number</source>
        <comment>94</comment>
        <translation>o segundo argumento de form() deve ser uma lista com um a cinco elementos, cada um uma string ou um número</translation>
    </message>
    <message>
        <source>Currently CURVE does not support the trail=1 pen mode</source>
        <comment>95</comment>
        <translation>no momento CURVE não aceita o modo de caneta trail=1</translation>
    </message>
    <message>
        <source>pen "%s", specified in the copy= argument, does not exist</source>
        <comment>96</comment>
        <translation>a caneta "%s", indicada no argumento copy=, não existe</translation>
    </message>
    <message>
        <source>the copy= option of the PEN command cannot be used at this point.  Typically this error occures when this pen or the copied pen ("%s") is in the middle of a FILL operation.</source>
        <comment>97</comment>
        <translation>a opção copy= do comando PEN não pode ser usada aqui.  Esse erro costuma ocorrer quando esta caneta ou a caneta copiada ("%s") está no meio de um FILL.</translation>
    </message>
    <message>
        <source>element [%d] in the list (the second argument of join()) is neither a string nor a number. </source>
        <comment>98</comment>
        <translation>o elemento [%d] da lista (o segundo argumento de join()) não é uma string nem um número. </translation>
    </message>
    <message>
        <source>sorry, this version of Scribbix cannot handle more than %d arguments to the format() or sprintf() built-in functions.</source>
        <comment>99</comment>
        <translation>desculpe, esta versão do Scribbix não aceita mais de %d argumentos nas funções internas format() ou sprintf().</translation>
    </message>
    <message>
        <source>the format specification in format() or sprintf() requires more arguments than the %d that were provided.</source>
        <comment>100</comment>
        <translation>a especificação de formato em format() ou sprintf() exige mais argumentos do que os %d informados.</translation>
    </message>
    <message>
        <source>illegal '%s' format specification in format() or sprintf()</source>
        <comment>101</comment>
        <translation>especificação de formato '%s' inválida em format() ou sprintf()</translation>
    </message>
    <message>
        <source>illegal second parameter "%s" in openFile(): only "&gt;", "&gt;&gt;" and "&lt;" can be used.</source>
        <comment>102</comment>
        <translation>segundo parâmetro "%s" inválido em openFile(): só "&gt;", "&gt;&gt;" e "&lt;" podem ser usados.</translation>
    </message>
    <message>
        <source>file i/o error occured; the requested operation could not be completed.</source>
        <comment>103</comment>
        <translation>ocorreu um erro de entrada/saída de arquivo; a operação pedida não pôde ser concluída.</translation>
    </message>
    <message>
        <source>a file handle argument must be a simple variable, an element of an associative array, or an element of a list.  It cannot be anything else.</source>
        <comment>104</comment>
        <translation>um argumento de identificador de arquivo deve ser uma variável simples, um elemento de array associativo ou um elemento de lista.  Não pode ser outra coisa.</translation>
    </message>
    <message>
        <source>illegal file handle -- perhaps the associated file is closed, or maybe the file handle was modified since it was set by openFile()</source>
        <comment>105</comment>
        <translation>identificador de arquivo inválido -- talvez o arquivo esteja fechado, ou o identificador foi alterado depois de openFile() defini-lo</translation>
    </message>
    <message>
        <source>the pen's radius parameter must be greater than or equal zero </source>
        <comment>106</comment>
        <translation>o parâmetro radius da caneta deve ser maior ou igual a zero </translation>
    </message>
    <message>
        <source>Scribbix ran out of memory.  This typically happens when a string, a list or an associative array grows without end (it reached %ld MB)</source>
        <comment>107</comment>
        <translation>O Scribbix ficou sem memória.  Isso costuma acontecer quando uma string, uma lista ou um array associativo cresce sem parar (chegou a %ld MB)</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld ms</source>
        <comment>108</comment>
        <translation>a avaliação foi interrompida: a expressão ainda estava calculando depois de %ld ms</translation>
    </message>
    <message>
        <source>the evaluation was stopped: the expression was still computing after %ld statements</source>
        <comment>109</comment>
        <translation>a avaliação foi interrompida: a expressão ainda estava calculando depois de %ld instruções</translation>
    </message>
    <message>
        <source>the evaluation was stopped</source>
        <comment>110</comment>
        <translation>a avaliação foi interrompida</translation>
    </message>
</context>
</TS>
