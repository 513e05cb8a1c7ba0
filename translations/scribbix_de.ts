<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SX</name>
    <message>
        <source>Paused at line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the run of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active program with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the last action undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the Clipboard contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Special...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the Clipboard contents as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the entire program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the specified text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the next occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace specific text with different text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the program and compare its drawing with a target file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets (*.target);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Evaluate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate an expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beautify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell the keywords as the language does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent the selected lines one more tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent the selected lines one tab less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comment/Uncomment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment or uncomment the selected lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Pen&apos;s &amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a PEN command with font selection arguments
Select the pen&apos;s font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a C&amp;olor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a selected color as R, G, B numbers
Select color R,G,B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a &amp;Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a picture from a .BMP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a &amp;Sound...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a sound from a .WAV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at the sounds and pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the pictures and sounds no open program names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the Greek letter &quot;Pi&quot; into the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the menus, dialogs and messages in this language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Scribbix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen &amp;Tracer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every pen as an arrow while a program runs
Pen Tracer: show every pen as an arrow while a program runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memory Limit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set how much memory a program&apos;s values may take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run programs at full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run programs fast, showing each statement as it runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slo&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run programs slowly, showing each statement as it runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;by Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause programs before every statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the variables, calls and pens of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange minimised windows at the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File/Edit ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the File/Edit toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Tools toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go/Debug ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Go/Debug toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the line numbers of the edit windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the contents of the language reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help on the Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the reference page of the keyword or function at the caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About SX...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information and version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program or the drawing larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program or the drawing smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program or the drawing at its own size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the language of the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Called at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x, y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up/Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program has run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to show the next %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast programs run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full speed, or slowed to show each statement as it runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exa&amp;mples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go/Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go (Rerun)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the same program again
Run the same program again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extended Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the RUN window at a chosen scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the extended print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Drawing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the drawing as a PNG, SVG or PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Animation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the program again and save what the window shows as an animated GIF or WebP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale the drawing to the RUN window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the running program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single &amp;Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run one statement; a function it calls runs through without stopping
Run one statement; a function it calls runs through without stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run one statement, stopping at the start of a function it calls
Run one statement, stopping at the start of a function it calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run until the function the program is paused in returns, then stop
Run until the function the program is paused in returns, then stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue the paused program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the running program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;What This Line Drew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline in the RUN window what the caret&apos;s statement drew in the last run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing &amp;Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the last run&apos;s drawing back step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;hich Statement Drew This?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the drawing to find the statement that drew it (or Ctrl+click at any time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Scribbix!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribbix version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write turtle-graphics programs and watch them draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: the Help menu, or F1 on a word of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (example)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribbix Files (*.SX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribbix did not end normally last time. These programs had changes that were not saved (%1):

%2
Open them with their changes (Yes), or discard the changes (No)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (recovered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megabytes that a program&apos;s strings, lists and associative arrays may take
(0: the default, %1 MB on this computer):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Against Target...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sou&amp;nds &amp;&amp; Pictures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;Unused Pictures and Sounds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins&amp;pector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Print Previe&amp;w...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continuous
evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribbix Expression Evaluator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source expression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scribbix&apos;s interpretation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computed value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anchor x coord (pixels from the left edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anchor y coord (pixels from the top edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select another sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound and Picture Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          INSERT
the statement at left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed by Scribbix %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot use //RunMe mode for unsaved buffers.  Save the buffer and re-run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the target %1: %2. The program was not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the document; //RunMe mode aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters that program text cannot hold were replaced by &quot;?&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 has %2 characters: an Edit window holds lines of up to %3 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some pictures were not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Unused Pictures and Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These names appear nowhere in the open programs. A name a program computes is not seen: clear the mark of any you want to keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every picture and sound is named in a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The anchor is the point of the picture that is placed at the pen&apos;s position. It is counted in pixels from the picture&apos;s top-left corner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (*.BMP) files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (*.bmp) files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound (*.WAV) files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound (*.wav) files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed the end of the program; searched on from the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed the start of the program; searched on from the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced 1 occurrence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced %1 occurrences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was found while running a Scribbix program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go to the source code where the error occured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the
       HALT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program execution stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highlight the last statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run-Time Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF animation (*.gif);;WebP animation (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An animation can be saved as .gif or .webp: the file name&apos;s extension chooses the format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program reads %1, so its run cannot be exported: nobody is there to answer it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animation could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated WebP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames per &amp;second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full: pictures move, the drawing appears at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing speed, as the Drawing Timeline plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing s&amp;peed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 x %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loop (else play once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length at &amp;most:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 frames, %2 s, to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drawing can be saved as .png, .svg or .pdf: the file name&apos;s extension chooses the format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drawing was made with animation or input (the mouse, keys, a form or the pen tracer), so running the program again would not draw it the same way. It can only be saved as a PNG at the window&apos;s size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s size, %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice the size, %1 x %2 (runs the program again)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A larger or smaller canvas (runs the program again):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Window Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the SX Program again, this time with width()=%1 and height()=%2, print the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 0.5x reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x (print to scale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximum fit in page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-run and Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SX_InkTimeline</name>
    <message>
        <source>Back to the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One primitive back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One primitive forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primitives a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SX_MediaWizard</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the selected sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SX_RunInk</name>
    <message>
        <source>Nothing was drawn there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line drew nothing in the last run</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This line drew %n primitive(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Click the drawing to find the statement that drew it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first %1 steps are no longer kept, only the picture they left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the first %1 steps drew this; they are no longer kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SX_RunView</name>
    <message>
        <source>&amp;Which Statement Drew This?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing &amp;Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Animation...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SX_SoundImportDlg</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
