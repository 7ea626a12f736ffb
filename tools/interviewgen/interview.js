// The shared script of the interview pages. Every click, drag and drop is
// reported to the program's bridge "InterviewForward" with a small
// descriptor of the element; the program drives the page through
// registerEventHandler, goBack and applyPatch.
var InterviewForward = null;

function describe(node) {
  var el = node && node.nodeType === 1 ? node : (node ? node.parentNode : null);
  if (!el) return {};
  var parent = el.parentElement;
  return {
    tag: el.tagName || "",
    id: el.id || "",
    title: el.getAttribute("title") || "",
    href: el.href || "",
    target: el.getAttribute("target") || "",
    parentHref: parent && parent.getAttribute ? (parent.getAttribute("href") || "") : "",
    type: el.type || "",
    checked: !!el.checked,
    text: el.textContent || ""
  };
}

function onPageClick(ev) {
  if (!InterviewForward) return;
  var d = describe(ev.target);
  // Links and images are the program's to follow; a new-window link is opened
  // by the program in the system browser.
  if (d.tag === "A" || d.tag === "IMG") ev.preventDefault();
  InterviewForward.eventLinkClick(d);
}

function registerEventHandler() {
  document.removeEventListener("click", onPageClick, true);
  document.addEventListener("click", onPageClick, true);
  document.ondragstart = function (ev) { if (InterviewForward) InterviewForward.eventDragStart(describe(ev.target)); };
  document.ondragover = function (ev) { ev.preventDefault(); };
  document.ondrop = function (ev) { ev.preventDefault(); if (InterviewForward) InterviewForward.eventDrop(describe(ev.target)); };
  window.onfocus = function () { if (InterviewForward) InterviewForward.setFocus(); };
}

function goBack() { history.back(); }

// The marked elements of the page, for the program's after-load fill.
function snapshot() {
  var out = [];
  var all = document.querySelectorAll("span[id], ul[id], a[id], tr[id], input[id], body");
  for (var i = 0; i < all.length; i++) {
    var e = all[i];
    out.push({ index: i, tag: e.tagName, id: e.id || "", type: e.type || "" });
  }
  return out;
}

// Applies the program's fill: a list of {index, html, style, childStyle, checked, disabled}.
function applyPatch(patch) {
  var all = document.querySelectorAll("span[id], ul[id], a[id], tr[id], input[id], body");
  for (var i = 0; i < patch.length; i++) {
    var p = patch[i], e = all[p.index];
    if (!e) continue;
    if (p.html !== undefined) e.innerHTML = p.html;
    if (p.style !== undefined) e.setAttribute("style", (e.getAttribute("style") || "") + p.style);
    if (p.childStyle !== undefined)
      for (var c = e.firstElementChild; c; c = c.nextElementSibling) c.setAttribute("style", p.childStyle);
    if (p.checked !== undefined) e.checked = p.checked;
    if (p.disabled !== undefined) e.disabled = p.disabled;
  }
}

if (typeof QWebChannel !== "undefined" && typeof qt !== "undefined") {
  new QWebChannel(qt.webChannelTransport, function (channel) {
    InterviewForward = channel.objects.InterviewForward || null;
    registerEventHandler();
  });
}
