<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>QObject</name>
        <message>
            <source>Interface Size</source>
            <translation>Tamanho da interface</translation>
        </message>
        <message>
            <source>Size of menus, toolbars, docks, dialogs and help (%):</source>
            <translation>Tamanho dos menus, barras de ferramentas, painéis, caixas de diálogo e ajuda (%):</translation>
        </message>
    </context>
    <context>
        <name>SX</name>
        <message>
            <source>Paused at line %1</source>
            <translation>Pausado na linha %1</translation>
        </message>
        <message>
            <source>After the run of %1</source>
            <translation>Após a execução de %1</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salvar</translation>
        </message>
        <message>
            <source>Save the active program</source>
            <translation>Salvar o programa ativo</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Salvar c&amp;omo...</translation>
        </message>
        <message>
            <source>Save the active program with a new name</source>
            <translation>Salvar o programa ativo com um novo nome</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Desfazer</translation>
        </message>
        <message>
            <source>Undo the last action</source>
            <translation>Desfazer a última ação</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Refazer</translation>
        </message>
        <message>
            <source>Redo the last action undone</source>
            <translation>Refazer a última ação desfeita</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Recor&amp;tar</translation>
        </message>
        <message>
            <source>Cut the selection and put it on the Clipboard</source>
            <translation>Recortar a seleção e colocá-la na Área de Transferência</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>Co&amp;lar</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents</source>
            <translation>Inserir o conteúdo da Área de Transferência</translation>
        </message>
        <message>
            <source>Paste &amp;Special...</source>
            <translation>Colar &amp;especial...</translation>
        </message>
        <message>
            <source>Insert the Clipboard contents as text</source>
            <translation>Inserir o conteúdo da Área de Transferência como texto</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <translation>Selecionar t&amp;udo</translation>
        </message>
        <message>
            <source>Select the entire program</source>
            <translation>Selecionar o programa inteiro</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>Locali&amp;zar...</translation>
        </message>
        <message>
            <source>Find the specified text</source>
            <translation>Localizar o texto indicado</translation>
        </message>
        <message>
            <source>Find &amp;Next</source>
            <translation>Localizar &amp;próxima</translation>
        </message>
        <message>
            <source>Find the next occurrence</source>
            <translation>Localizar a próxima ocorrência</translation>
        </message>
        <message>
            <source>R&amp;eplace...</source>
            <translation>&amp;Substituir...</translation>
        </message>
        <message>
            <source>Replace specific text with different text</source>
            <translation>Substituir um texto por outro</translation>
        </message>
        <message>
            <source>&amp;Go</source>
            <translation>&amp;Executar</translation>
        </message>
        <message>
            <source>Run the program</source>
            <translation>Executar o programa</translation>
        </message>
        <message>
            <source>Run the program and compare its drawing with a target file</source>
            <translation>Executar o programa e comparar o desenho com um arquivo-alvo</translation>
        </message>
        <message>
            <source>Targets (*.target);;All files (*)</source>
            <translation>Alvos (*.target);;Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>&amp;Evaluate...</source>
            <translation>A&amp;valiar...</translation>
        </message>
        <message>
            <source>Evaluate an expression</source>
            <translation>Avaliar uma expressão</translation>
        </message>
        <message>
            <source>&amp;Beautify</source>
            <translation>&amp;Embelezar</translation>
        </message>
        <message>
            <source>Spell the keywords as the language does</source>
            <translation>Escrever as palavras-chave como a linguagem as escreve</translation>
        </message>
        <message>
            <source>Indent &amp;Right</source>
            <translation>Recuar à &amp;direita</translation>
        </message>
        <message>
            <source>Indent the selected lines one more tab</source>
            <translation>Recuar as linhas selecionadas uma tabulação a mais</translation>
        </message>
        <message>
            <source>Indent &amp;Left</source>
            <translation>Recuar à es&amp;querda</translation>
        </message>
        <message>
            <source>Indent the selected lines one tab less</source>
            <translation>Recuar as linhas selecionadas uma tabulação a menos</translation>
        </message>
        <message>
            <source>&amp;Comment/Uncomment</source>
            <translation>&amp;Comentar/Descomentar</translation>
        </message>
        <message>
            <source>Comment or uncomment the selected lines</source>
            <translation>Transformar as linhas selecionadas em comentários, ou desfazer isso</translation>
        </message>
        <message>
            <source>Select the Pen's &amp;Font...</source>
            <translation>&amp;Fonte da caneta...</translation>
        </message>
        <message>
            <source>Type a PEN command with font selection arguments
Select the pen's font</source>
            <translation>Escrever um comando PEN com os argumentos da fonte escolhida
Escolher a fonte da caneta</translation>
        </message>
        <message>
            <source>Select a C&amp;olor...</source>
            <translation>C&amp;or...</translation>
        </message>
        <message>
            <source>Type a selected color as R, G, B numbers
Select color R,G,B</source>
            <translation>Escrever a cor escolhida como números R, G, B
Escolher a cor R,G,B</translation>
        </message>
        <message>
            <source>Import a &amp;Picture...</source>
            <translation>Importar &amp;imagem...</translation>
        </message>
        <message>
            <source>Import a picture from a .BMP file</source>
            <translation>Importar uma imagem de um arquivo .BMP</translation>
        </message>
        <message>
            <source>Import a &amp;Sound...</source>
            <translation>Importar &amp;som...</translation>
        </message>
        <message>
            <source>Import a sound from a .WAV file</source>
            <translation>Importar um som de um arquivo .WAV</translation>
        </message>
        <message>
            <source>Look at the sounds and pictures</source>
            <translation>Ver os sons e as imagens</translation>
        </message>
        <message>
            <source>Delete the pictures and sounds no open program names</source>
            <translation>Excluir as imagens e os sons que nenhum programa aberto menciona</translation>
        </message>
        <message>
            <source>Insert Pi</source>
            <translation>Inserir Pi</translation>
        </message>
        <message>
            <source>Insert the Greek letter "Pi" into the text</source>
            <translation>Inserir a letra grega "Pi" no texto</translation>
        </message>
        <message>
            <source>Show the menus, dialogs and messages in this language</source>
            <translation>Mostrar os menus, as caixas de diálogo e as mensagens neste idioma</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Novo</translation>
        </message>
        <message>
            <source>Create a new program</source>
            <translation>Criar um programa novo</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Abrir...</translation>
        </message>
        <message>
            <source>Open an existing program</source>
            <translation>Abrir um programa existente</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fechar</translation>
        </message>
        <message>
            <source>Close the active window</source>
            <translation>Fechar a janela ativa</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print the active window</source>
            <translation>Imprimir a janela ativa</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>&amp;Visualizar impressão</translation>
        </message>
        <message>
            <source>Display full pages</source>
            <translation>Mostrar páginas inteiras</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>&amp;Configurar impressão...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Alterar a impressora e as opções de impressão</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>Sai&amp;r</translation>
        </message>
        <message>
            <source>Quit Scribbix</source>
            <translation>Sair do Scribbix</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>Copy the selection and put it on the Clipboard</source>
            <translation>Copiar a seleção e colocá-la na Área de Transferência</translation>
        </message>
        <message>
            <source>Pen &amp;Tracer</source>
            <translation>&amp;Rastrear canetas</translation>
        </message>
        <message>
            <source>Show every pen as an arrow while a program runs
Pen Tracer: show every pen as an arrow while a program runs</source>
            <translation>Mostrar cada caneta como uma seta enquanto um programa é executado
Rastrear canetas: mostrar cada caneta como uma seta durante a execução</translation>
        </message>
        <message>
            <source>&amp;Memory Limit...</source>
            <translation>&amp;Limite de memória...</translation>
        </message>
        <message>
            <source>Set how much memory a program's values may take</source>
            <translation>Definir quanta memória os valores de um programa podem ocupar</translation>
        </message>
        <message>
            <source>&amp;Full Speed</source>
            <translation>Velocidade &amp;máxima</translation>
        </message>
        <message>
            <source>Run programs at full speed</source>
            <translation>Executar os programas na velocidade máxima</translation>
        </message>
        <message>
            <source>F&amp;ast</source>
            <translation>&amp;Rápido</translation>
        </message>
        <message>
            <source>Run programs fast, showing each statement as it runs</source>
            <translation>Executar os programas rápido, mostrando cada instrução</translation>
        </message>
        <message>
            <source>Slo&amp;w</source>
            <translation>&amp;Lento</translation>
        </message>
        <message>
            <source>Run programs slowly, showing each statement as it runs</source>
            <translation>Executar os programas devagar, mostrando cada instrução</translation>
        </message>
        <message>
            <source>Step &amp;by Step</source>
            <translation>Ins&amp;trução por instrução</translation>
        </message>
        <message>
            <source>Pause programs before every statement</source>
            <translation>Pausar os programas antes de cada instrução</translation>
        </message>
        <message>
            <source>Show or hide the variables, calls and pens of the program</source>
            <translation>Mostrar ou ocultar as variáveis, as chamadas e as canetas do programa</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Cascata</translation>
        </message>
        <message>
            <source>Arrange windows so they overlap</source>
            <translation>Organizar as janelas sobrepostas</translation>
        </message>
        <message>
            <source>Arrange windows as non-overlapping tiles</source>
            <translation>Organizar as janelas lado a lado, sem sobreposição</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <translation>&amp;Organizar ícones</translation>
        </message>
        <message>
            <source>Arrange minimised windows at the bottom</source>
            <translation>Organizar as janelas minimizadas embaixo</translation>
        </message>
        <message>
            <source>&amp;File/Edit ToolBar</source>
            <translation>Barra de ferramentas &amp;Arquivo/Editar</translation>
        </message>
        <message>
            <source>Show or hide the File/Edit toolbar</source>
            <translation>Mostrar ou ocultar a barra de ferramentas Arquivo/Editar</translation>
        </message>
        <message>
            <source>&amp;Tools ToolBar</source>
            <translation>Barra de ferramentas &amp;Ferramentas</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Mostrar ou ocultar a barra de ferramentas Ferramentas</translation>
        </message>
        <message>
            <source>&amp;Go/Debug ToolBar</source>
            <translation>Barra de ferramentas &amp;Executar/Depurar</translation>
        </message>
        <message>
            <source>Show or hide the Go/Debug toolbar</source>
            <translation>Mostrar ou ocultar a barra de ferramentas Executar/Depurar</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barra de &amp;status</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Mostrar ou ocultar a barra de status</translation>
        </message>
        <message>
            <source>&amp;Line Numbers</source>
            <translation>&amp;Números de linha</translation>
        </message>
        <message>
            <source>Show or hide the line numbers of the edit windows</source>
            <translation>Mostrar ou ocultar os números de linha das janelas de edição</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Conteúdo</translation>
        </message>
        <message>
            <source>Open the contents of the language reference</source>
            <translation>Abrir o sumário da referência da linguagem</translation>
        </message>
        <message>
            <source>&amp;Help on the Word</source>
            <translation>Ajuda sobre a &amp;palavra</translation>
        </message>
        <message>
            <source>Open the reference page of the keyword or function at the caret</source>
            <translation>Abrir a página de referência da palavra-chave ou da função no cursor</translation>
        </message>
        <message>
            <source>&amp;About SX...</source>
            <translation>&amp;Sobre o SX...</translation>
        </message>
        <message>
            <source>Display program information and version</source>
            <translation>Mostrar as informações e a versão do programa</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>&amp;Ampliar</translation>
        </message>
        <message>
            <source>Show the program or the drawing larger</source>
            <translation>Mostrar o programa ou o desenho maior</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>&amp;Reduzir</translation>
        </message>
        <message>
            <source>Show the program or the drawing smaller</source>
            <translation>Mostrar o programa ou o desenho menor</translation>
        </message>
        <message>
            <source>&amp;Actual Size</source>
            <translation>&amp;Tamanho real</translation>
        </message>
        <message>
            <source>Show the program or the drawing at its own size</source>
            <translation>Mostrar o programa ou o desenho no tamanho real</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>&amp;Sistema</translation>
        </message>
        <message>
            <source>Follow the language of the system</source>
            <translation>Seguir o idioma do sistema</translation>
        </message>
        <message>
            <source>Inspector</source>
            <translation>Inspetor</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Função</translation>
        </message>
        <message>
            <source>Called at</source>
            <translation>Chamada em</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>x, y</source>
            <translation>x, y</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Direção</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Espessura</translation>
        </message>
        <message>
            <source>Up/Down</source>
            <translation>Levantada/Abaixada</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variáveis</translation>
        </message>
        <message>
            <source>Calls</source>
            <translation>Chamadas</translation>
        </message>
        <message>
            <source>Pens</source>
            <translation>Canetas</translation>
        </message>
        <message>
            <source>No program has run yet</source>
            <translation>Nenhum programa foi executado ainda</translation>
        </message>
        <message>
            <source>Running…</source>
            <translation>Em execução…</translation>
        </message>
        <message>
            <source>Double-click to show the next %1</source>
            <translation>Clique duas vezes para mostrar os próximos %1</translation>
        </message>
        <message>
            <source>Full speed</source>
            <translation>Velocidade máxima</translation>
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
            <translation>Instrução por instrução</translation>
        </message>
        <message>
            <source>How fast programs run</source>
            <translation>A velocidade de execução dos programas</translation>
        </message>
        <message>
            <source>Full speed, or slowed to show each statement as it runs</source>
            <translation>Velocidade máxima, ou mais devagar para mostrar cada instrução executada</translation>
        </message>
        <message>
            <source>Exa&amp;mples</source>
            <translation>E&amp;xemplos</translation>
        </message>
        <message>
            <source>File/Edit</source>
            <translation>Arquivo/Editar</translation>
        </message>
        <message>
            <source>Go/Debug</source>
            <translation>Executar/Depurar</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Ferramentas</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Arquivo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>E&amp;xibir</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Aj&amp;uda</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>Exe&amp;cutar</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Ferramentas</translation>
        </message>
        <message>
            <source>&amp;Debug</source>
            <translation>&amp;Depurar</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Janela</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Parar</translation>
        </message>
        <message>
            <source>Recent File</source>
            <translation>Arquivo recente</translation>
        </message>
        <message>
            <source>(none installed)</source>
            <translation>(nenhum instalado)</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>Lin %1, Col %2</translation>
        </message>
        <message>
            <source>&amp;Go (Rerun)</source>
            <translation>&amp;Executar novamente</translation>
        </message>
        <message>
            <source>Run the same program again
Run the same program again</source>
            <translation>Executar o mesmo programa novamente
Executar o mesmo programa novamente</translation>
        </message>
        <message>
            <source>&amp;Extended Print...</source>
            <translation>Impressão &amp;estendida...</translation>
        </message>
        <message>
            <source>Print the RUN window at a chosen scale</source>
            <translation>Imprimir a janela de execução na escala escolhida</translation>
        </message>
        <message>
            <source>Preview the extended print</source>
            <translation>Visualizar a impressão estendida</translation>
        </message>
        <message>
            <source>Export &amp;Drawing...</source>
            <translation>Exportar &amp;desenho...</translation>
        </message>
        <message>
            <source>Save the drawing as a PNG, SVG or PDF file</source>
            <translation>Salvar o desenho como arquivo PNG, SVG ou PDF</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>Exportar ani&amp;mação...</translation>
        </message>
        <message>
            <source>Run the program again and save what the window shows as an animated GIF or WebP</source>
            <translation>Executar o programa novamente e salvar o que a janela mostra como GIF ou WebP animado</translation>
        </message>
        <message>
            <source>&amp;Fit to Window</source>
            <translation>Ajustar à &amp;janela</translation>
        </message>
        <message>
            <source>Scale the drawing to the RUN window</source>
            <translation>Ajustar o desenho à janela de execução</translation>
        </message>
        <message>
            <source>&amp;Pause</source>
            <translation>&amp;Pausar</translation>
        </message>
        <message>
            <source>Pause the running program</source>
            <translation>Pausar o programa em execução</translation>
        </message>
        <message>
            <source>Single &amp;Step</source>
            <translation>Passo &amp;simples</translation>
        </message>
        <message>
            <source>Run one statement; a function it calls runs through without stopping
Run one statement; a function it calls runs through without stopping</source>
            <translation>Executar uma instrução; uma função que ela chama é executada sem parar
Executar uma instrução; uma função que ela chama é executada sem parar</translation>
        </message>
        <message>
            <source>Step &amp;Into</source>
            <translation>Entrar na &amp;função</translation>
        </message>
        <message>
            <source>Run one statement, stopping at the start of a function it calls
Run one statement, stopping at the start of a function it calls</source>
            <translation>Executar uma instrução e parar no início de uma função que ela chama
Executar uma instrução e parar no início de uma função que ela chama</translation>
        </message>
        <message>
            <source>Step &amp;Out</source>
            <translation>Sair da f&amp;unção</translation>
        </message>
        <message>
            <source>Run until the function the program is paused in returns, then stop
Run until the function the program is paused in returns, then stop</source>
            <translation>Executar até a função em que o programa está pausado retornar e então parar
Executar até a função em que o programa está pausado retornar e então parar</translation>
        </message>
        <message>
            <source>&amp;Continue</source>
            <translation>&amp;Continuar</translation>
        </message>
        <message>
            <source>Continue the paused program</source>
            <translation>Continuar o programa pausado</translation>
        </message>
        <message>
            <source>Stop the running program</source>
            <translation>Parar o programa em execução</translation>
        </message>
        <message>
            <source>Show &amp;What This Line Drew</source>
            <translation>&amp;Mostrar o que esta linha desenhou</translation>
        </message>
        <message>
            <source>Outline in the RUN window what the caret's statement drew in the last run</source>
            <translation>Contornar na janela de execução o que a instrução do cursor desenhou na última execução</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>&amp;Linha do tempo do desenho</translation>
        </message>
        <message>
            <source>Play the last run's drawing back step by step</source>
            <translation>Reproduzir passo a passo o desenho da última execução</translation>
        </message>
        <message>
            <source>W&amp;hich Statement Drew This?</source>
            <translation>&amp;Qual instrução desenhou isto?</translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it (or Ctrl+click at any time)</source>
            <translation>Clique no desenho para achar a instrução que o desenhou (ou Ctrl+clique a qualquer momento)</translation>
        </message>
        <message>
            <source>Welcome to Scribbix!</source>
            <translation>Bem-vindo ao Scribbix!</translation>
        </message>
        <message>
            <source>Scribbix version %1</source>
            <translation>Scribbix versão %1</translation>
        </message>
        <message>
            <source>Write turtle-graphics programs and watch them draw.</source>
            <translation>Escreva programas de desenho com a tartaruga e veja-os desenhar.</translation>
        </message>
        <message>
            <source>Help: the Help menu, or F1 on a word of the program.</source>
            <translation>Ajuda: o menu Ajuda, ou F1 sobre uma palavra do programa.</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>SemTítulo</translation>
        </message>
        <message>
            <source>%1 (example)</source>
            <translation>%1 (exemplo)</translation>
        </message>
        <message>
            <source>Scribbix Files (*.SX)</source>
            <translation>Arquivos do Scribbix (*.SX)</translation>
        </message>
        <message>
            <source>Failed to open document.</source>
            <translation>Não foi possível abrir o documento.</translation>
        </message>
        <message>
            <source>Failed to save document.</source>
            <translation>Não foi possível salvar o documento.</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Salvar as alterações em %1?</translation>
        </message>
        <message>
            <source>Scribbix did not end normally last time. These programs had changes that were not saved (%1):

%2
Open them with their changes (Yes), or discard the changes (No)?</source>
            <translation>O Scribbix não foi encerrado normalmente da última vez. Estes programas tinham alterações não salvas (%1):

%2
Abri-los com as alterações (Sim) ou descartar as alterações (Não)?</translation>
        </message>
        <message>
            <source>%1 (recovered)</source>
            <translation>%1 (recuperado)</translation>
        </message>
        <message>
            <source>Memory Limit</source>
            <translation>Limite de memória</translation>
        </message>
        <message>
            <source>Megabytes that a program's strings, lists and associative arrays may take
(0: the default, %1 MB on this computer):</source>
            <translation>Megabytes que as strings, listas e arrays associativos de um programa podem ocupar
(0: o padrão, %1 MB neste computador):</translation>
        </message>
        <message>
            <source>&amp;Check Against Target...</source>
            <translation>&amp;Comparar com um alvo...</translation>
        </message>
        <message>
            <source>Sou&amp;nds &amp;&amp; Pictures...</source>
            <translation>Sons &amp;&amp; ima&amp;gens...</translation>
        </message>
        <message>
            <source>Remove &amp;Unused Pictures and Sounds...</source>
            <translation>&amp;Remover imagens e sons não usados...</translation>
        </message>
        <message>
            <source>Ins&amp;pector</source>
            <translation>&amp;Inspetor</translation>
        </message>
        <message>
            <source>T&amp;ile</source>
            <translation>&amp;Lado a lado</translation>
        </message>
        <message>
            <source>Lang&amp;uage</source>
            <translation>I&amp;dioma</translation>
        </message>
        <message>
            <source>Extended Print Previe&amp;w...</source>
            <translation>Visualizar impressão es&amp;tendida...</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>P&amp;arar</translation>
        </message>
        <message>
            <source>Line %1: %2.</source>
            <translation>Linha %1: %2.</translation>
        </message>
        <message>
            <source>Evaluate</source>
            <translation>Avaliar</translation>
        </message>
        <message>
            <source>continuous
evaluation</source>
            <translation>avaliação
contínua</translation>
        </message>
        <message>
            <source>Scribbix Expression Evaluator</source>
            <translation>Avaliador de expressões do Scribbix</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>the source expression:</source>
            <translation>a expressão de origem:</translation>
        </message>
        <message>
            <source>Scribbix's interpretation:</source>
            <translation>A interpretação do Scribbix:</translation>
        </message>
        <message>
            <source>computed value:</source>
            <translation>valor calculado:</translation>
        </message>
        <message>
            <source>Match &amp;case</source>
            <translation>&amp;Diferenciar maiúsculas e minúsculas</translation>
        </message>
        <message>
            <source>Match &amp;whole word only</source>
            <translation>Somente palavras &amp;inteiras</translation>
        </message>
        <message>
            <source>&amp;Find Next</source>
            <translation>&amp;Localizar próxima</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Localizar</translation>
        </message>
        <message>
            <source>Fi&amp;nd what:</source>
            <translation>Locali&amp;zar:</translation>
        </message>
        <message>
            <source>Re&amp;place with:</source>
            <translation>Substituir &amp;por:</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direção</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Para &amp;cima</translation>
        </message>
        <message>
            <source>&amp;Down</source>
            <translation>Para &amp;baixo</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>Substi&amp;tuir</translation>
        </message>
        <message>
            <source>Replace &amp;All</source>
            <translation>Substituir t&amp;udo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Picture Import</source>
            <translation>Importar imagem</translation>
        </message>
        <message>
            <source>Import Sound</source>
            <translation>Importar som</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>picture name</source>
            <translation>nome da imagem</translation>
        </message>
        <message>
            <source>anchor x coord (pixels from the left edge)</source>
            <translation>coordenada x da âncora (pixels a partir da borda esquerda)</translation>
        </message>
        <message>
            <source>anchor y coord (pixels from the top edge)</source>
            <translation>coordenada y da âncora (pixels a partir da borda superior)</translation>
        </message>
        <message>
            <source>file</source>
            <translation>arquivo</translation>
        </message>
        <message>
            <source>sound name</source>
            <translation>nome do som</translation>
        </message>
        <message>
            <source>IMPORT</source>
            <translation>IMPORTAR</translation>
        </message>
        <message>
            <source>select another sound</source>
            <translation>escolher outro som</translation>
        </message>
        <message>
            <source>PLAY the sound</source>
            <translation>TOCAR o som</translation>
        </message>
        <message>
            <source>Sound and Picture Wizard</source>
            <translation>Assistente de sons e imagens</translation>
        </message>
        <message>
            <source>          INSERT
the statement at left</source>
            <translation>          INSERIR
a instrução à esquerda</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Imagens</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Sons</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Página %1</translation>
        </message>
        <message>
            <source>Printed by Scribbix %1</source>
            <translation>Impresso pelo Scribbix %1</translation>
        </message>
        <message>
            <source>You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.</source>
            <translation>O modo //RunMe não funciona com programas não salvos.  Salve o programa e execute-o de novo.</translation>
        </message>
        <message>
            <source>Could not read the target %1: %2. The program was not run.</source>
            <translation>Não foi possível ler o alvo %1: %2. O programa não foi executado.</translation>
        </message>
        <message>
            <source>Could not save the document; //RunMe mode aborted</source>
            <translation>Não foi possível salvar o documento; modo //RunMe cancelado</translation>
        </message>
        <message>
            <source>Characters that program text cannot hold were replaced by "?".</source>
            <translation>Os caracteres que um texto de programa não aceita foram substituídos por "?".</translation>
        </message>
        <message>
            <source>Line %1 has %2 characters: an Edit window holds lines of up to %3 characters.</source>
            <translation>A linha %1 tem %2 caracteres: uma janela de edição aceita linhas de até %3 caracteres.</translation>
        </message>
        <message>
            <source>some pictures were not deleted</source>
            <translation>algumas imagens não foram excluídas</translation>
        </message>
        <message>
            <source>Remove Unused Pictures and Sounds</source>
            <translation>Remover imagens e sons não usados</translation>
        </message>
        <message>
            <source>These names appear nowhere in the open programs. A name a program computes is not seen: clear the mark of any you want to keep.</source>
            <translation>Estes nomes não aparecem em nenhum programa aberto. Um nome que um programa calcula não é detectado: desmarque os que quiser manter.</translation>
        </message>
        <message>
            <source>every picture and sound is named in a program</source>
            <translation>cada imagem e cada som aparece em um programa</translation>
        </message>
        <message>
            <source>The anchor is the point of the picture that is placed at the pen's position. It is counted in pixels from the picture's top-left corner.</source>
            <translation>A âncora é o ponto da imagem colocado na posição da caneta. Ela é contada em pixels a partir do canto superior esquerdo da imagem.</translation>
        </message>
        <message>
            <source>Bitmap (*.BMP) files</source>
            <translation>Arquivos de bitmap (*.BMP)</translation>
        </message>
        <message>
            <source>Bitmap (*.bmp) files</source>
            <translation>Arquivos de bitmap (*.bmp)</translation>
        </message>
        <message>
            <source>Sound (*.WAV) files</source>
            <translation>Arquivos de som (*.WAV)</translation>
        </message>
        <message>
            <source>Sound (*.wav) files</source>
            <translation>Arquivos de som (*.wav)</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Digite um número inteiro.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Digite um número inteiro entre %1 e %2.</translation>
        </message>
        <message>
            <source>Cannot find "%1".</source>
            <translation>Não foi possível localizar "%1".</translation>
        </message>
        <message>
            <source>Passed the end of the program; searched on from the start.</source>
            <translation>Chegou ao fim do programa; a busca continuou do início.</translation>
        </message>
        <message>
            <source>Passed the start of the program; searched on from the end.</source>
            <translation>Chegou ao início do programa; a busca continuou do fim.</translation>
        </message>
        <message>
            <source>Replaced 1 occurrence.</source>
            <translation>1 ocorrência substituída.</translation>
        </message>
        <message>
            <source>Replaced %1 occurrences.</source>
            <translation>%1 ocorrências substituídas.</translation>
        </message>
        <message>
            <source>An error was found while running a Scribbix program:</source>
            <translation>Foi encontrado um erro ao executar um programa do Scribbix:</translation>
        </message>
        <message>
            <source>go to the source code where the error occured</source>
            <translation>ir até o ponto do programa onde o erro ocorreu</translation>
        </message>
        <message>
            <source>Highlight the
       HALT</source>
            <translation>Destacar o
       HALT</translation>
        </message>
        <message>
            <source>program execution stopped</source>
            <translation>execução do programa parada</translation>
        </message>
        <message>
            <source>highlight the last statement</source>
            <translation>destacar a última instrução</translation>
        </message>
        <message>
            <source>Run-Time Error</source>
            <translation>Erro de execução</translation>
        </message>
        <message>
            <source>Halt</source>
            <translation>Halt</translation>
        </message>
        <message>
            <source>Program Stopped</source>
            <translation>Programa parado</translation>
        </message>
        <message>
            <source>Compile Error</source>
            <translation>Erro de compilação</translation>
        </message>
        <message>
            <source>line %1 of %2</source>
            <translation>linha %1 de %2</translation>
        </message>
        <message>
            <source>line %1</source>
            <translation>linha %1</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Export Animation</source>
            <translation>Exportar animação</translation>
        </message>
        <message>
            <source>GIF animation (*.gif);;WebP animation (*.webp)</source>
            <translation>Animação GIF (*.gif);;Animação WebP (*.webp)</translation>
        </message>
        <message>
            <source>An animation can be saved as .gif or .webp: the file name's extension chooses the format.</source>
            <translation>Uma animação pode ser salva como .gif ou .webp: a extensão do nome do arquivo escolhe o formato.</translation>
        </message>
        <message>
            <source>The program reads %1, so its run cannot be exported: nobody is there to answer it.</source>
            <translation>O programa lê %1, então a execução não pode ser exportada: não há ninguém para responder.</translation>
        </message>
        <message>
            <source>The animation could not be written to %1.</source>
            <translation>Não foi possível gravar a animação em %1.</translation>
        </message>
        <message>
            <source>Animated WebP</source>
            <translation>WebP animado</translation>
        </message>
        <message>
            <source>Frames per &amp;second:</source>
            <translation>Quadros por &amp;segundo:</translation>
        </message>
        <message>
            <source>Full: pictures move, the drawing appears at once</source>
            <translation>Máxima: as imagens se movem, o desenho aparece de uma vez</translation>
        </message>
        <message>
            <source>Drawing speed, as the Drawing Timeline plays</source>
            <translation>Velocidade de desenho, como a linha do tempo do desenho reproduz</translation>
        </message>
        <message>
            <source>Drawing s&amp;peed:</source>
            <translation>&amp;Velocidade do desenho:</translation>
        </message>
        <message>
            <source>The window's</source>
            <translation>A da janela</translation>
        </message>
        <message>
            <source>Half</source>
            <translation>Metade</translation>
        </message>
        <message>
            <source>Twice</source>
            <translation>Dobro</translation>
        </message>
        <message>
            <source>%1, %2 x %3</source>
            <translation>%1, %2 x %3</translation>
        </message>
        <message>
            <source>Si&amp;ze:</source>
            <translation>&amp;Tamanho:</translation>
        </message>
        <message>
            <source>&amp;Loop (else play once)</source>
            <translation>&amp;Repetir (senão, tocar uma vez)</translation>
        </message>
        <message>
            <source>Length at &amp;most:</source>
            <translation>&amp;Duração máxima:</translation>
        </message>
        <message>
            <source>Exporting %1...</source>
            <translation>Exportando %1...</translation>
        </message>
        <message>
            <source>Exported %1 frames, %2 s, to %3</source>
            <translation>%1 quadros, %2 s, exportados para %3</translation>
        </message>
        <message>
            <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
            <translation>Imagem PNG (*.png);;Desenho SVG (*.svg);;Documento PDF (*.pdf)</translation>
        </message>
        <message>
            <source>A drawing can be saved as .png, .svg or .pdf: the file name's extension chooses the format.</source>
            <translation>Um desenho pode ser salvo como .png, .svg ou .pdf: a extensão do nome do arquivo escolhe o formato.</translation>
        </message>
        <message>
            <source>This drawing was made with animation or input (the mouse, keys, a form or the pen tracer), so running the program again would not draw it the same way. It can only be saved as a PNG at the window's size.</source>
            <translation>Este desenho foi feito com animação ou entradas (o mouse, as teclas, um formulário ou o rastreamento das canetas), então executar de novo não o desenharia igual. Ele só pode ser salvo como PNG no tamanho da janela.</translation>
        </message>
        <message>
            <source>The drawing could not be written to %1.</source>
            <translation>Não foi possível gravar o desenho em %1.</translation>
        </message>
        <message>
            <source>Export Drawing</source>
            <translation>Exportar desenho</translation>
        </message>
        <message>
            <source>The window's size, %1 x %2</source>
            <translation>O tamanho da janela, %1 x %2</translation>
        </message>
        <message>
            <source>Twice the size, %1 x %2 (runs the program again)</source>
            <translation>O dobro do tamanho, %1 x %2 (executa o programa de novo)</translation>
        </message>
        <message>
            <source>A larger or smaller canvas (runs the program again):</source>
            <translation>Uma tela maior ou menor (executa o programa de novo):</translation>
        </message>
        <message>
            <source>Run Window Print</source>
            <translation>Imprimir a janela de execução</translation>
        </message>
        <message>
            <source>Run the SX Program again, this time with width()=%1 and height()=%2, print the results.</source>
            <translation>Executar o programa SX de novo, desta vez com width()=%1 e height()=%2, e imprimir o resultado.</translation>
        </message>
        <message>
            <source> 0.5x reduction</source>
            <translation> redução 0,5x</translation>
        </message>
        <message>
            <source>1x (print to scale)</source>
            <translation>1x (imprimir em escala)</translation>
        </message>
        <message>
            <source>2x magnification</source>
            <translation>ampliação 2x</translation>
        </message>
        <message>
            <source>maximum fit in page</source>
            <translation>o máximo que cabe na página</translation>
        </message>
        <message>
            <source>Print Screen</source>
            <translation>Imprimir tela</translation>
        </message>
        <message>
            <source>Re-run and Print</source>
            <translation>Executar de novo e imprimir</translation>
        </message>
        <message>
            <source>write a program, run it, watch it draw</source>
            <translation>escreva um programa, execute-o, veja-o desenhar</translation>
        </message>
        <message>
            <source>1 picture</source>
            <translation>1 imagem</translation>
        </message>
        <message>
            <source>%1 pictures</source>
            <translation>%1 imagens</translation>
        </message>
        <message>
            <source>1 sound</source>
            <translation>1 som</translation>
        </message>
        <message>
            <source>%1 sounds</source>
            <translation>%1 sons</translation>
        </message>
        <message>
            <source>saved</source>
            <translation>salvo</translation>
        </message>
        <message>
            <source>saved with %1</source>
            <translation>salvo com %1</translation>
        </message>
        <message>
            <source> and </source>
            <translation> e </translation>
        </message>
        <message>
            <source>speed, pixels/second</source>
            <translation>velocidade, pixels/segundo</translation>
        </message>
        <message>
            <source>trail mode</source>
            <translation>modo de rastro</translation>
        </message>
        <message>
            <source>above/under</source>
            <translation>acima/abaixo</translation>
        </message>
        <message>
            <source>end point</source>
            <translation>ponto final</translation>
        </message>
        <message>
            <source>Show the desktop's colours, kept readable</source>
            <translation>Mostrar as cores da área de trabalho, mantendo-as legíveis</translation>
        </message>
        <message>
            <source>&amp;Light</source>
            <translation>C&amp;laro</translation>
        </message>
        <message>
            <source>Show dark text on light grounds</source>
            <translation>Mostrar texto escuro sobre fundo claro</translation>
        </message>
        <message>
            <source>&amp;Dark</source>
            <translation>&amp;Escuro</translation>
        </message>
        <message>
            <source>Show light text on dark grounds</source>
            <translation>Mostrar texto claro sobre fundo escuro</translation>
        </message>
        <message>
            <source>&amp;High Contrast</source>
            <translation>&amp;Alto contraste</translation>
        </message>
        <message>
            <source>Show white and bright colours on black</source>
            <translation>Mostrar branco e cores vivas sobre preto</translation>
        </message>
        <message>
            <source>Interface Si&amp;ze...</source>
            <translation>Taman&amp;ho da interface...</translation>
        </message>
        <message>
            <source>Make menus, toolbars, docks, dialogs and help larger, for a projector</source>
            <translation>Aumentar os menus, as barras de ferramentas, os painéis, as caixas de diálogo e a ajuda, para um projetor</translation>
        </message>
        <message>
            <source>Th&amp;eme</source>
            <translation>&amp;Cores</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Descre&amp;ver o desenho...</translation>
        </message>
        <message>
            <source>Say in words what the last run drew</source>
            <translation>Dizer em palavras o que a última execução desenhou</translation>
        </message>
    </context>
    <context>
        <name>SX_DescribeDialog</name>
        <message>
            <source>Describe Drawing</source>
            <translation>Descrever o desenho</translation>
        </message>
        <message>
            <source>What the drawing holds</source>
            <translation>O que o desenho contém</translation>
        </message>
    </context>
    <context>
        <name>SX_EditView</name>
        <message>
            <source>Program source</source>
            <translation>Código do programa</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Linha %1, coluna %2</translation>
        </message>
    </context>
    <context>
        <name>SX_ExportSizeDialog</name>
        <message>
            <source>Width</source>
            <translation>Espessura</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altura</translation>
        </message>
    </context>
    <context>
        <name>SX_HelpWindow</name>
        <message>
            <source>Filter topics</source>
            <translation>Filtrar tópicos</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navegação</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avançar</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Conteúdo</translation>
        </message>
        <message>
            <source>Topics</source>
            <translation>Tópicos</translation>
        </message>
        <message>
            <source>Help topic</source>
            <translation>Tópico de ajuda</translation>
        </message>
    </context>
    <context>
        <name>SX_InkTimeline</name>
        <message>
            <source>Back to the start</source>
            <translation>Voltar ao início</translation>
        </message>
        <message>
            <source>One primitive back</source>
            <translation>Um elemento para trás</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Tocar</translation>
        </message>
        <message>
            <source>One primitive forward</source>
            <translation>Um elemento para a frente</translation>
        </message>
        <message>
            <source>To the end</source>
            <translation>Ir até o fim</translation>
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
            <translation>Linha do tempo do desenho</translation>
        </message>
        <message>
            <source>Drawing step</source>
            <translation>Passo do desenho</translation>
        </message>
        <message>
            <source>Playback speed</source>
            <translation>Velocidade de reprodução</translation>
        </message>
    </context>
    <context>
        <name>SX_Inspector</name>
        <message>
            <source>Inspector</source>
            <translation>Inspetor</translation>
        </message>
        <message>
            <source>The variables, calls and pens of the paused program</source>
            <translation>As variáveis, as chamadas e as canetas do programa pausado</translation>
        </message>
        <message>
            <source>Program state</source>
            <translation>Estado do programa</translation>
        </message>
        <message>
            <source>Inspector pages</source>
            <translation>Páginas do inspetor</translation>
        </message>
    </context>
    <context>
        <name>SX_LineNumberArea</name>
        <message>
            <source>Line numbers</source>
            <translation>Números de linha</translation>
        </message>
    </context>
    <context>
        <name>SX_MainFrame</name>
        <message>
            <source>Program windows</source>
            <translation>Janelas de programas</translation>
        </message>
        <message>
            <source>Status bar</source>
            <translation>Barra de status</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Caret position</source>
            <translation>Posição do cursor</translation>
        </message>
        <message>
            <source>%1 toolbar</source>
            <translation>Barra de ferramentas %1</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>%1 on</source>
            <translation>%1 ativado</translation>
        </message>
        <message>
            <source>%1 off</source>
            <translation>%1 desativado</translation>
        </message>
        <message>
            <source>Line %1, column %2</source>
            <translation>Linha %1, coluna %2</translation>
        </message>
    </context>
    <context>
        <name>SX_MediaWizard</name>
        <message>
            <source>Play</source>
            <translation>Tocar</translation>
        </message>
        <message>
            <source>Play the selected sound</source>
            <translation>Tocar o som escolhido</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Imagens</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>Sons</translation>
        </message>
        <message>
            <source>Statement to insert</source>
            <translation>Instrução a inserir</translation>
        </message>
    </context>
    <context>
        <name>SX_RunInk</name>
        <message>
            <source>Nothing was drawn there</source>
            <translation>Nada foi desenhado ali</translation>
        </message>
        <message>
            <source>This line drew nothing in the last run</source>
            <translation>Esta linha não desenhou nada na última execução</translation>
        </message>
        <message numerus="yes">
            <source>This line drew %n primitive(s)</source>
            <translation>
                <numerusform>Esta linha desenhou %n elemento</numerusform>
                <numerusform>Esta linha desenhou %n elementos</numerusform>
            </translation>
        </message>
        <message>
            <source>Click the drawing to find the statement that drew it</source>
            <translation>Clique no desenho para achar a instrução que o desenhou</translation>
        </message>
        <message>
            <source>The first %1 steps are no longer kept, only the picture they left</source>
            <translation>Os %1 primeiros passos não são mais guardados, só a imagem que deixaram</translation>
        </message>
        <message>
            <source>One of the first %1 steps drew this; they are no longer kept</source>
            <translation>Um dos %1 primeiros passos desenhou isto; eles não são mais guardados</translation>
        </message>
    </context>
    <context>
        <name>SX_RunView</name>
        <message>
            <source>&amp;Which Statement Drew This?</source>
            <translation>&amp;Qual instrução desenhou isto?</translation>
        </message>
        <message>
            <source>Drawing &amp;Timeline</source>
            <translation>&amp;Linha do tempo do desenho</translation>
        </message>
        <message>
            <source>Export &amp;Animation...</source>
            <translation>Exportar ani&amp;mação...</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Desenho</translation>
        </message>
        <message>
            <source>Des&amp;cribe Drawing...</source>
            <translation>Descre&amp;ver o desenho...</translation>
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
