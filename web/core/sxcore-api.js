// SXCore: the interpreter of the browser build, as the pages use it. A program and a report
// are 8-bit text: a string whose characters are its bytes (codes 0 to 255), or for a program
// also a Uint8Array of them.
//
//   const core = await SXCore.load(options); // starts sxcore.wasm, found beside sxcore.js;
//                                            // options (all optional):
//                                            //   show(words, width, height): draws the RUN
//                                            //     window's image (ARGB words) where the page
//                                            //     wants it, in place of the #canvas element
//                                            //   onStatement(from, to): the statement a
//                                            //     slowed, paused or stepped run is at
//                                            //   onPaused(): the run has paused, also
//                                            //     after each step
//                                            //   askForm(header, labels): form()'s dialog;
//                                            //     a Promise of the texts, null on Cancel
//                                            //   askFileName(title, kind, files): getFileName()'s
//                                            //     ('open' or 'save'), among the kept files
//                                            //     (names in /files); a Promise of the name
//                                            //     or null; without these hooks, Cancel
//                                            //   closeDialogs(): Stop closes the open dialog
//   core.compile(program)                    // null, or the compile error:
//                                            //   {outcome: 'compile-error', message, line, hint, report}
//   const result = await core.run(program, {vars: true, virtualTime: false});
//                                            // once the run is over:
//                                            //   {outcome, message, line, hint, report, status}
//                                            // outcome: finished, halted, stopped, error or
//                                            // compile-error; report: what sxrun prints for the
//                                            // program; status: sxrun's exit status; from,
//                                            // to: the failing statement's bytes in the
//                                            // program's text (-1 when none, or in a library).
//                                            // Options, as sxrun's of the same names:
//                                            //   vars: with the global variables
//                                            //   virtualTime: waits take no time, the clock
//                                            //     moves as if they had
//                                            //   keys: what get_char() receives, one per call
//                                            //     (then the keys typed on the page)
//                                            //   form: the answers to form() in turn, each
//                                            //     fields separated by "|", or 'CANCEL'
//                                            //   fileDialog: the answers to getFileName() in
//                                            //     turn, '' for Cancel; a relative one is taken
//                                            //     from /files
//                                            //   timeout: seconds after which Stop is asked for
//                                            //   path: the program's name (this0(), reports);
//                                            //     default 'program.SX'
//                                            // A dialog with no answer left is cancelled.
//   core.stop(); core.pause(); core.resume(); core.step();
//                                            // take effect at the run's next statement; step
//                                            // runs one statement of a paused run
//   core.setPace(pace);                      // 0 full speed, 1 fast, 2 slow (the statement
//                                            // shown and a wait before each, as the desktop's),
//                                            // 3 step by step (a pause before each)
//   core.setPointer(x, y, buttons)           // the pointer over the RUN window in its pixels
//                                            // and the buttons down (1 left, 2 right), for
//                                            // the mouse built-ins
//   core.readDocument(bytes)                 // a .SX file's bytes: {id, text (Uint8Array),
//                                            // messages: [string]}; id 0 when unreadable
//   core.writeDocument(id, text)             // the .SX file of document id (0: text alone)
//                                            // with text as its program, byte for byte as
//                                            // the desktop saves it; throws on a failure
//   core.hasMedia(id)                        // whether document id has pictures or sounds
//   core.writeFile(path, bytes)              // puts a file (a Uint8Array) where programs open
//                                            // it: a relative path is taken from the folder
//                                            // the program runs in, /files, which the browser
//                                            // keeps (IndexedDB) from one visit to the next
//   core.inspect()                           // while paused: {scopes: [{title, rows:
//                                            // [{name, value, standsFor, size, children}]}],
//                                            // calls: [{function, line}]}, the globals
//                                            // first, the calls innermost first; else null
//   core.evaluate(expression)                // while paused: {parsed, interpretation, text,
//                                            // error}, as the Expression Evaluator; else null
//   core.inkAt(x, y)                         // after a run: which statement drew that
//                                            // pixel, {found, from, to, text}, its bytes
//                                            // in the program (-1: none) and the statement,
//                                            // its loop passes and calls in words
//   core.state                               // 'idle', 'running' or 'paused'
//   core.statements                          // the statements the run has begun so far
//
// One run at a time; run() while one goes on answers null.
var SXCore = (function () {
  'use strict';
  var kStatus = {finished: 0, halted: 1, stopped: 2, error: 3, 'compile-error': 4};
  var kStates = ['idle', 'running', 'paused'];

  function bytesOf(program) {
    if (program instanceof Uint8Array) return program;
    var bytes = new Uint8Array(program.length);
    for (var i = 0; i < program.length; ++i) bytes[i] = program.charCodeAt(i) & 0xff;
    return bytes;
  }

  // The fields of a report: its first "outcome:", "message:", "line:" and "hint:" lines.
  function parse(report) {
    var result = {outcome: '', message: '', line: 0, hint: '', report: report};
    report.split('\n').some(function (line) {
      var colon = line.indexOf(': ');
      if (colon < 0) return true; // the variables follow
      var key = line.slice(0, colon), value = line.slice(colon + 2);
      if (key === 'outcome') result.outcome = value;
      else if (key === 'message') result.message = value;
      else if (key === 'line') result.line = Number(value);
      else if (key === 'hint') result.hint = value;
      else return true;
      return false;
    });
    result.status = kStatus[result.outcome];
    result.from = -1;
    result.to = -1;
    return result;
  }

  // The browser's own stack ran out under the run (a recursion of a shape that uses it faster
  // than the language's check expects): the module is left as the throw left it, so the next
  // run gets a new one.
  var kStackReport = 'outcome: error\nmessage: Scribbix ran out of stack space.\n';

  // The page's hooks go on the module, where the core's calls out find them.
  function hook(module, options) {
    if (options.show) module.sxShow = options.show;
    if (options.onStatement) module.sxOnStatement = options.onStatement;
    if (options.onPaused) module.sxOnPaused = options.onPaused;
    if (options.askForm) module.sxAskForm = options.askForm;
    if (options.askFileName) module.sxAskFileName = options.askFileName;
    if (options.closeDialogs) module.sxCloseDialogs = options.closeDialogs;
    return module;
  }

  // The run's options that sx_run reads as pairs of a name and a value, each ended by a 0 byte.
  function scriptOf(options) {
    var text = '';
    var add = function (name, value) { text += name + '\0' + value + '\0'; };
    if (options.path) add('path', options.path);
    if (options.keys) add('keys', options.keys);
    [].concat(options.form === undefined ? [] : options.form).forEach(function (a) { add('form', a); });
    [].concat(options.fileDialog === undefined ? [] : options.fileDialog).forEach(function (a) { add('file-dialog', a); });
    return bytesOf(text);
  }

  function wrap(module, options) {
    function withPlace(result) {
      result.from = module._sx_error_at(0);
      result.to = module._sx_error_at(1);
      return result;
    }
    function bytesAt(at, length) {
      return module.HEAPU8.slice(at, at + length);
    }
    function withBytes(bytes, use) {
      var at = module._malloc(bytes.length + 1);
      module.HEAPU8.set(bytes, at);
      try {
        return use(at, bytes.length);
      } finally {
        module._free(at);
      }
    }
    function messages() {
      var at = module._sx_doc_messages(), end = at;
      while (module.HEAPU8[end]) ++end;
      return String.fromCharCode.apply(null, module.HEAPU8.subarray(at, end)).split('\n').filter(Boolean);
    }
    // The JSON text at [at] (its strings one character a byte), or null for none.
    function json(at) {
      if (!at) return null;
      var end = at;
      while (module.HEAPU8[end]) ++end;
      var text = '';
      for (var i = at; i < end; i += 8192)
        text += String.fromCharCode.apply(null, module.HEAPU8.subarray(i, Math.min(end, i + 8192)));
      return JSON.parse(text);
    }
    function call(name, program, extra, async) {
      var bytes = bytesOf(program);
      var at = module._malloc(bytes.length + 1);
      module.HEAPU8.set(bytes, at);
      var done = function (reportAt) {
        module._free(at);
        var length = module._sx_report_length();
        var report = '';
        for (var i = 0; i < length; i += 8192)
          report += String.fromCharCode.apply(null,
              module.HEAPU8.subarray(reportAt + i, reportAt + Math.min(length, i + 8192)));
        return report;
      };
      var args = [at, bytes.length].concat(extra);
      var types = args.map(function () { return 'number'; });
      if (!async) return done(module.ccall(name, 'number', types, args));
      // A throw before the run's first turn rejects the promise too.
      return new Promise(function (resolve) {
        resolve(module.ccall(name, 'number', types, args, {async: true}));
      }).then(done);
    }
    var running = false;
    // The files of the last run are kept once it is over.
    var keep = function () {
      return new Promise(function (resolve) { module.FS.syncfs(false, function () { resolve(); }); });
    };
    return {
      get module() { return module; },
      compile: function (program) {
        var report = call('sx_compile', program, [], false);
        return report ? withPlace(parse(report)) : null;
      },
      run: function (program, runOptions) {
        if (running) return Promise.resolve(null);
        running = true;
        runOptions = runOptions || {};
        var vars = runOptions.vars ? 1 : 0;
        var virtualTime = runOptions.virtualTime ? 1 : 0;
        var script = scriptOf(runOptions);
        var at = module._malloc(script.length + 1);
        module.HEAPU8.set(script, at);
        var freed = module;
        var args = [vars, virtualTime, at, script.length, Number(runOptions.timeout) || 0];
        // At each of the page's frames the canvas shows what the run drew meanwhile.
        var showing = typeof requestAnimationFrame === 'function';
        var frame = function () {
          if (!showing) return;
          module._sx_show_changes();
          requestAnimationFrame(frame);
        };
        if (showing) requestAnimationFrame(frame);
        var release = function () {
          showing = false;
          freed._free(at);
        };
        return call('sx_run', program, args, true).then(function (report) {
          release();
          running = false;
          var result = withPlace(parse(report));
          return keep().then(function () { return result; });
        }, function (error) {
          release();
          if (!(error instanceof RangeError)) {
            running = false;
            throw error;
          }
          return start(options).then(function (fresh) {
            module = hook(fresh, options || {});
            running = false;
            return parse(kStackReport);
          });
        });
      },
      writeFile: function (file, bytes) {
        if (file.charAt(0) !== '/') file = module.FS.cwd() + '/' + file;
        var slash = file.lastIndexOf('/');
        if (slash > 0) module.FS.mkdirTree(file.slice(0, slash));
        module.FS.writeFile(file, bytes);
        return keep();
      },
      stop: function () { module._sx_stop(); },
      pause: function () { module._sx_pause(); },
      resume: function () { module._sx_continue(); },
      step: function () { module._sx_step(); },
      setPace: function (pace) { module._sx_set_pace(pace); },
      setPointer: function (x, y, buttons) { module.sxPointer = {x: x, y: y, buttons: buttons}; },
      readDocument: function (bytes) {
        var id = withBytes(bytes, function (at, length) { return module._sx_doc_read(at, length); });
        var text = id ? bytesAt(module._sx_doc_text(id), module._sx_doc_text_length(id)) : new Uint8Array(0);
        return {id: id, text: text, messages: messages()};
      },
      writeDocument: function (id, text) {
        var at = withBytes(bytesOf(text), function (textAt, length) {
          return module._sx_doc_write(id, textAt, length);
        });
        if (!at) throw new Error(messages().join(' '));
        return bytesAt(at, module._sx_doc_written_length());
      },
      inkAt: function (x, y) { return json(module._sx_ink_at(x, y)); },
      inspect: function () { return json(module._sx_inspect()); },
      evaluate: function (expression) {
        return json(withBytes(bytesOf(expression), function (at, length) { return module._sx_evaluate(at, length); }));
      },
      hasMedia: function (id) { return module._sx_doc_has_media(id) !== 0; },
      get state() { return kStates[module._sx_state()]; },
      get statements() { return module._sx_statements(); },
    };
  }

  // The kept files come back before the first run.
  function start(options) {
    return SXCoreModule(Object.assign({}, options)).then(function (module) {
      module.FS.mkdir('/files');
      module.FS.mount(module.FS.filesystems.IDBFS, {}, '/files');
      module.FS.chdir('/files');
      return new Promise(function (resolve) {
        module.FS.syncfs(true, function () { resolve(module); });
      });
    });
  }

  return {
    load: function (options) {
      options = options || {};
      return start(options).then(function (module) {
        return wrap(hook(module, options), options);
      });
    },
  };
})();
if (typeof module === 'object' && module.exports) module.exports.SXCore = SXCore;
