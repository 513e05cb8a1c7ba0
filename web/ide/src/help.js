// The language reference in the page: the topics SX_Help shows, compiled to HTML at build time
// by sxhelpc from the same sources, with the side panel's list, its filter box, links between
// topics and "Open in editor" on every example.

// The reference is fetched when first wanted, then kept.
export class Help {
  constructor({ panel, list, filter, view, onOpenExample, url = "help.html" }) {
    Object.assign(this, { panel, list, filter, view, onOpenExample, url });
    this.articles = null;
    this.plain = new Map();
    this.loading = null;
    filter.addEventListener("input", () => this.applyFilter());
    view.addEventListener("click", (e) => this.onClick(e));
    list.addEventListener("click", (e) => this.onClick(e));
  }

  load() {
    this.loading ??= fetch(this.url)
      .then((r) => {
        if (!r.ok) throw new Error(r.statusText);
        return r.text();
      })
      .then((html) => {
        // Our own build's output, not outside text.
        const holder = document.createElement("template");
        holder.innerHTML = html;
        this.articles = [...holder.content.querySelectorAll("article.topic")];
        // What the filter looks in: the topic's text as a reader sees it, without the buttons.
        for (const a of this.articles) {
          const text = a.cloneNode(true);
          for (const b of text.querySelectorAll("button")) b.remove();
          this.plain.set(a.id, text.textContent.toLowerCase());
        }
        this.buildList();
      });
    return this.loading;
  }

  buildList() {
    this.list.replaceChildren();
    let group = null;
    let ul = null;
    for (const a of this.articles) {
      if (a.dataset.group !== group) {
        group = a.dataset.group;
        const heading = document.createElement("h3");
        heading.textContent = group;
        ul = document.createElement("ul");
        this.list.append(heading, ul);
      }
      const li = document.createElement("li");
      const link = document.createElement("a");
      link.href = "#" + a.id;
      link.className = "topic-link";
      link.textContent = a.dataset.topic;
      li.append(link);
      ul.append(li);
    }
  }

  // Keeps the topics whose name or text holds the filter box's text, letter case aside.
  applyFilter() {
    if (!this.articles) return 0;
    const word = this.filter.value.trim().toLowerCase();
    const shown = new Set(
      this.articles
        .filter((a) => !word || a.dataset.topic.toLowerCase().includes(word) || this.plain.get(a.id).includes(word))
        .map((a) => a.id),
    );
    for (const link of this.list.querySelectorAll("a.topic-link")) link.parentElement.hidden = !shown.has(link.hash.slice(1));
    for (const heading of this.list.querySelectorAll("h3")) {
      const items = heading.nextElementSibling;
      heading.hidden = items.querySelectorAll("li:not([hidden])").length === 0;
    }
    return shown.size;
  }

  // Shows the topic [topic] of [kind] ("Statement", "BI" or "Topic"); false when there is none.
  async show(kind, topic, { focus = true } = {}) {
    this.panel.hidden = false;
    // The last topic asked for is the one shown, whichever load finishes first.
    const request = (this.request = (this.request ?? 0) + 1);
    await this.load();
    if (request !== this.request) return false;
    const article = this.articles.find((a) => a.dataset.kind === kind && a.dataset.topic === topic);
    if (!article) {
      this.view.replaceChildren(Object.assign(document.createElement("p"), {
        textContent: `Sorry, could not find the on-line help for ${topic}.`,
      }));
      return false;
    }
    const shown = article.cloneNode(true);
    shown.querySelector("h2")?.setAttribute("tabindex", "-1");
    this.view.replaceChildren(shown);
    this.view.scrollTop = 0;
    this.current = { kind, topic };
    for (const link of this.list.querySelectorAll("a.topic-link"))
      link.toggleAttribute("aria-current", link.hash === "#" + article.id);
    if (focus) this.view.querySelector("h2")?.focus();
    return true;
  }

  onClick(e) {
    const link = e.target.closest("a.topic-link");
    if (link) {
      e.preventDefault();
      const article = this.articles?.find((a) => "#" + a.id === link.hash);
      if (article) this.show(article.dataset.kind, article.dataset.topic);
      return;
    }
    const button = e.target.closest("button.open-example");
    if (button) this.onOpenExample(button.previousElementSibling.textContent, this.current?.topic ?? "");
  }
}
