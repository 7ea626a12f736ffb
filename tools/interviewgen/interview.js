// The shared script of the interview pages. Every click, drag and drop is
// reported to the program's bridge "InterviewForward" with a small
// descriptor of the element; the program drives the page through
// registerEventHandler, goBack, snapshot, applyPatch and hidePopups.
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

// A link that holds only a button picture is that button: Enter on the link
// (a keyboard click lands on the link, a mouse click on the picture) runs
// the button's command.
function clickedElement(target) {
  if (target && target.tagName === "A" && target.children.length === 1 &&
      target.children[0].tagName === "IMG" && target.children[0].getAttribute("title"))
    return target.children[0];
  return target;
}

// Space runs a focused link as Enter does, as on any push button.
function onPageKey(ev) {
  if (ev.key !== " ") return;
  var t = ev.target;
  if (t && t.tagName === "A") {
    ev.preventDefault();
    t.click();
  }
}

function onPageClick(ev) {
  if (!InterviewForward) return;
  var d = describe(clickedElement(ev.target));
  // Links and images are the program's to follow; a new-window link is opened
  // by the program in the system browser.
  if (d.tag === "A" || d.tag === "IMG") ev.preventDefault();
  InterviewForward.eventLinkClick(d);
}

function registerEventHandler() {
  document.removeEventListener("click", onPageClick, true);
  document.addEventListener("click", onPageClick, true);
  document.removeEventListener("keydown", onPageKey, true);
  document.addEventListener("keydown", onPageKey, true);
  document.ondragstart = function (ev) { if (InterviewForward) InterviewForward.eventDragStart(describe(ev.target)); };
  document.ondragover = function (ev) { ev.preventDefault(); };
  document.ondrop = function (ev) { ev.preventDefault(); if (InterviewForward) InterviewForward.eventDrop(describe(ev.target)); };
  window.onfocus = function () { if (InterviewForward) InterviewForward.setFocus(); };
}

function goBack() { history.back(); }

// The marked elements of the page, for the program's after-load fill; a
// form list also gives its present markup.
var MARKED = "span[id], ul[id], a[id], tr[id], input[id], body";

function snapshot() {
  var out = [];
  var all = document.querySelectorAll(MARKED);
  for (var i = 0; i < all.length; i++) {
    var e = all[i];
    out.push({ index: i, tag: e.tagName, id: e.id || "", type: e.type || "",
               html: e.tagName === "UL" ? e.innerHTML : "" });
  }
  return out;
}

// Applies the program's fill: a list of {index, html, style, hideChildren,
// checked, disabled}. Hidden children take their parent's style.
function applyPatch(patch) {
  var all = document.querySelectorAll(MARKED);
  for (var i = 0; i < patch.length; i++) {
    var p = patch[i], e = all[p.index];
    if (!e) continue;
    if (p.html !== undefined) e.innerHTML = p.html;
    if (p.style !== undefined) e.setAttribute("style", (e.getAttribute("style") || "") + p.style);
    if (p.hideChildren) {
      var own = (e.getAttribute("style") || "") + ";display:none";
      for (var c = e.firstElementChild; c; c = c.nextElementSibling) c.setAttribute("style", own);
    }
    if (p.checked !== undefined) e.checked = p.checked;
    if (p.disabled !== undefined) e.disabled = p.disabled;
  }
}

// Hides the page's pop-up boxes: "display: block" (any case) becomes
// "display: none" in the style of each box "Popup".
function hidePopups() {
  var divs = document.getElementsByTagName("div");
  for (var i = 0; i < divs.length; i++) {
    var d = divs[i];
    if (d.id !== "Popup" || !d.hasAttribute("style")) continue;
    d.setAttribute("style", d.getAttribute("style").replace(/display: block/gi, "display: none"));
  }
}

if (typeof QWebChannel !== "undefined" && typeof qt !== "undefined") {
  new QWebChannel(qt.webChannelTransport, function (channel) {
    InterviewForward = channel.objects.InterviewForward || null;
    registerEventHandler();
  });
}
