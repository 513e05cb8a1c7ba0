// Builds the web IDE into one folder of static files.
//
//   node build.mjs --out DIR --vocab FILE --help FILE --examples DIR [--icons DIR]
//                  [--core DIR --core-module FILE]
//
// --vocab is the command table as JSON (tools/sxvocab), --help the reference as HTML
// (tools/sxhelpc --html), --examples the desktop's examples folder, --icons a folder of PNG
// icons made from static/icon.svg. --core is the interpreter's folder (the .wasm, its loader and
// the module that src/core.js imports, --core-module, named relative to that folder): it is
// copied into DIR beside the page, which is built to use it. Everything the page loads is in DIR;
// nothing comes from another server.
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { cpSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const here = dirname(fileURLToPath(import.meta.url));
const { values: args } = parseArgs({
  options: {
    out: { type: "string" },
    vocab: { type: "string" },
    help: { type: "string" },
    examples: { type: "string" },
    icons: { type: "string" },
    core: { type: "string" },
    "core-module": { type: "string" },
  },
});
for (const name of ["out", "vocab", "help", "examples"])
  if (!args[name]) throw new Error(`build.mjs: --${name} is missing`);
if (Boolean(args.core) !== Boolean(args["core-module"])) throw new Error("build.mjs: --core needs --core-module");

// The record lines of a program document start so; the page shows an example without the
// interpreter only when it is plain program text.
const kRecordMarker = "//*\x02";

// The desktop's File > Examples: the .SX files of the folder by name, letter case aside.
function examplesModule(folder) {
  const files = readdirSync(folder)
    .filter((f) => /\.sx$/i.test(f) && statSync(join(folder, f)).isFile())
    .sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
  const list = files.map((f) => {
    const bytes = readFileSync(join(folder, f));
    if (bytes.subarray(0, 4).toString("latin1") === kRecordMarker)
      throw new Error(`${f}: an example with pictures or sounds needs the interpreter's document reader`);
    return { name: f.replace(/\.[^.]*$/, ""), bytes: bytes.toString("base64") };
  });
  return `export default ${JSON.stringify(list)};`;
}

const generated = {
  name: "generated",
  setup(b) {
    b.onResolve({ filter: /^sx:/ }, (a) => ({ path: a.path, namespace: "sx" }));
    b.onLoad({ filter: /^sx:vocab$/, namespace: "sx" }, () => ({
      contents: readFileSync(args.vocab, "utf8"),
      loader: "json",
      watchFiles: [args.vocab],
    }));
    b.onLoad({ filter: /^sx:examples$/, namespace: "sx" }, () => ({
      contents: examplesModule(args.examples),
      loader: "js",
      watchDirs: [args.examples],
    }));
  },
};

rmSync(args.out, { recursive: true, force: true });
mkdirSync(args.out, { recursive: true });

await build({
  entryPoints: [join(here, "src/main.js")],
  bundle: true,
  minify: true,
  format: "esm",
  target: "es2022",
  outfile: join(args.out, "app.js"),
  plugins: [generated],
  legalComments: "linked",
  define: { "globalThis.SX_CORE_URL": args.core ? JSON.stringify(`./${args["core-module"]}`) : "null" },
  logLevel: "warning",
});

for (const f of ["index.html", "app.css", "manifest.webmanifest", "icon.svg"])
  cpSync(join(here, "static", f), join(args.out, f));
cpSync(args.help, join(args.out, "help.html"));
if (args.core) cpSync(args.core, args.out, { recursive: true });
if (args.icons) for (const f of readdirSync(args.icons)) cpSync(join(args.icons, f), join(args.out, f));

// The service worker caches every file of the site; its version follows their contents.
function filesOf(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? filesOf(join(dir, e.name)) : [join(dir, e.name)],
  );
}
const files = filesOf(args.out).map((f) => relative(args.out, f)).sort();
const hash = createHash("sha256");
for (const f of files) hash.update(f).update(readFileSync(join(args.out, f)));
const worker = readFileSync(join(here, "static/sw.js"), "utf8")
  .replace("__VERSION__", hash.digest("hex").slice(0, 16))
  .replace("__FILES__", JSON.stringify(["./", ...files]));
writeFileSync(join(args.out, "sw.js"), worker);
