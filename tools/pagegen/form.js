// The one script every form page shares. It reports each entry to the
// program's bridge object "EditForward" (focus, every edit, leaving the
// input, double clicks, choices in lists), each call carrying the element's
// name and current value, and it carries out what the program asks of the
// page: fill values and locks, highlight and scroll, move the focus.
(function () {
  "use strict";

  var bridge = null;
  var queue = [];
  var registered = false;

  function send(method, args) {
    if (bridge) bridge[method].apply(bridge, args);
    else queue.push([method, args]);
  }

  // The program injects qwebchannel.js and a transport into its own pages
  // only; on any other page there is nothing to connect to.
  function connect() {
    if (typeof QWebChannel === "undefined" || !window.qt || !qt.webChannelTransport) return;
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.EditForward;
      window.EditForward = bridge;
      var pending = queue;
      queue = [];
      pending.forEach(function (c) { bridge[c[0]].apply(bridge, c[1]); });
    });
  }
  connect();

  function named(tag, name) {
    var list = document.getElementsByTagName(tag);
    for (var i = 0; i < list.length; i++)
      if (list[i].getAttribute("name") === name) return list[i];
    return null;
  }

  function namedElements() {
    return document.querySelectorAll("input[name], select[name]");
  }

  // The fields a person fills, in the order Tab walks them: named inputs,
  // tick boxes, lists and the lists that stand for a group of boxes, less
  // those that are locked, disabled or not shown.
  function fieldsInTabOrder() {
    var list = document.querySelectorAll("input[name]:not([type=hidden]), select");
    var out = [];
    for (var i = 0; i < list.length; i++) {
      var el = list[i];
      if (el.tagName.toLowerCase() === "select" && !el.getAttribute("name") && !el.classList.contains("group"))
        continue;
      if (el.tabIndex < 0 || el.disabled || el.readOnly || el.getClientRects().length === 0) continue;
      out.push(el);
    }
    return out;
  }

  // The field after `el` in that order; `el` itself may be one Tab passes
  // over (a locked line the program or a click put the focus in).
  function nextField(el) {
    var list = fieldsInTabOrder();
    for (var i = 0; i < list.length; i++)
      if (el.compareDocumentPosition(list[i]) & Node.DOCUMENT_POSITION_FOLLOWING) return list[i];
    return null;
  }

  // Enter moves on as Tab does, whatever the field's kind; from the last
  // field it only leaves it, so that its entry is taken.
  function enterMovesOn(e) {
    if (e.key !== "Enter" || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    e.preventDefault();
    var next = nextField(e.target);
    if (next) next.focus(); else e.target.blur();
  }

  // The name a field is known by to the program: a group's list answers
  // for the box it shows ticked, or for its first box.
  function fieldName(el) {
    if (el.getAttribute("name")) return el.getAttribute("name");
    var boxes = groupBoxes(el);
    for (var i = 0; i < boxes.length; i++)
      if (boxes[i].value !== "") return boxes[i].name;
    return boxes.length ? boxes[0].name : "";
  }

  // Every field says when it takes and leaves the focus, so that the
  // program always knows which one the filer is in.
  // A group's list leaves under the name it took the focus by, whatever
  // was chosen in it meanwhile.
  function reportFocus(el) {
    el.addEventListener("focus", function (e) {
      e.target.focusName = fieldName(e.target);
      send("eventFocus", [e.target.focusName, e.target.value]);
    });
    el.addEventListener("blur", function (e) {
      send("eventBlur", [e.target.focusName || fieldName(e.target), e.target.value]);
    });
    el.addEventListener("keydown", enterMovesOn);
  }

  function isBox(el) { return el.type === "checkbox"; }
  function isGroupBox(el) { return el.type === "hidden" && el.hasAttribute("data-group"); }

  // A group's list: the boxes it stands for, by name.
  function groupBoxes(select) {
    return (select.getAttribute("data-boxes") || "").split(" ").filter(function (n) {
      return n !== "";
    }).map(function (n) { return named("input", n); }).filter(function (b) { return b; });
  }

  // A tick box and a group's list report as choices: the stored text is
  // "X" or nothing, and a refused choice is simply put back.
  function tickChanged(e) {
    send("eventSelect", [e.target.name, e.target.checked ? "X" : ""]);
  }
  function groupChanged(e) {
    var chosen = e.target.value;
    groupBoxes(e.target).forEach(function (b) {
      if (chosen === "" && b.value !== "") send("eventSelect", [b.name, ""]);
    });
    // The form keeps the group's boxes exclusive: ticking one clears the others.
    if (chosen !== "") send("eventSelect", [chosen, "X"]);
  }

  window.registerEventHandler = function () {
    if (registered) return;
    registered = true;
    var inputs = document.getElementsByTagName("input");
    for (var i = 0; i < inputs.length; i++) {
      var input = inputs[i];
      if (!input.getAttribute("name") || isGroupBox(input)) continue;
      input.addEventListener("dblclick", function (e) {
        send("eventDblclick", [e.target.name]);
      });
      reportFocus(input);
      if (isBox(input)) {
        input.addEventListener("change", tickChanged);
        // A locked box keeps its tick.
        input.addEventListener("click", function (e) {
          if (e.target.hasAttribute("data-locked")) e.preventDefault();
        });
        continue;
      }
      input.addEventListener("input", function (e) {
        send("eventInput", [e.target.name, e.target.value]);
      });
    }
    var selects = document.getElementsByTagName("select");
    for (var j = 0; j < selects.length; j++) {
      if (selects[j].classList.contains("group")) {
        reportFocus(selects[j]);
        selects[j].addEventListener("change", groupChanged);
        continue;
      }
      if (!selects[j].getAttribute("name")) continue;
      reportFocus(selects[j]);
      selects[j].addEventListener("change", function (e) {
        send("eventSelect", [e.target.name, e.target.value]);
      });
    }
  };

  // Width of every named input from its size and font, so that the boxes
  // keep the proportions of the printed form whatever the zoom.
  window.sizeInputs = function () {
    var inputs = document.getElementsByTagName("input");
    for (var i = 0; i < inputs.length; i++) {
      var input = inputs[i];
      if (!input.getAttribute("name") || input.type !== "text") continue;
      var style = input.getAttribute("style") || "";
      var size = parseInt(input.getAttribute("size"), 10) || 0;
      var cs = window.getComputedStyle(input);
      var pt = parseFloat(cs.fontSize) * 3 / 4;
      var width = cs.fontFamily.indexOf("Arial Narrow") >= 0
          ? size * pt * 0.5 + (size === 1 ? 10 : pt * 1.5)
          : size * pt * 0.6 + pt * 3.5;
      input.setAttribute("style", style + "; width:" + Math.trunc(width) + "px");
    }
  };

  // The named inputs and lists in document order: [name, "input"|"select"].
  // Tick boxes and the boxes behind a group's list are chosen, not typed.
  window.pageFieldNames = function () {
    var out = [];
    var list = namedElements();
    for (var i = 0; i < list.length; i++) {
      var el = list[i];
      var choice = el.tagName.toLowerCase() === "select" || isBox(el) || isGroupBox(el);
      out.push([el.getAttribute("name"), choice ? "select" : "input"]);
    }
    return out;
  };

  // A group's list shows the first of its boxes that is ticked; it is
  // locked when one of its boxes is.
  function refreshGroups() {
    var selects = document.querySelectorAll("select.group");
    for (var i = 0; i < selects.length; i++) {
      var chosen = "", locked = false;
      groupBoxes(selects[i]).forEach(function (b) {
        if (chosen === "" && b.value !== "") chosen = b.name;
        if (b.hasAttribute("data-locked")) locked = true;
      });
      selects[i].value = chosen;
      selects[i].disabled = locked;
    }
  }

  function appendStyle(el, text) {
    var style = el.getAttribute("style") || "";
    if (style.slice(-text.length) !== text) el.setAttribute("style", style + text);
  }

  // Lock kinds: 0 open, 1 reads the spouse's return, 2 calculated,
  // 3 calculated with a help page, 4 reads the spouse's return and has a
  // help page. A locked input says why by its cursor and title.
  // The input the user is typing in keeps its text: the refresh after the
  // previous entry may land after the user has started on the next one.
  window.applyValues = function (rows) {
    var typing = document.activeElement;
    for (var i = 0; i < rows.length; i++) {
      var name = rows[i][0], value = rows[i][1], lock = rows[i][2];
      var input = named("input", name);
      if (input && (isBox(input) || isGroupBox(input))) {
        if (isBox(input)) input.checked = value !== "";
        else input.value = value;
        if (lock !== 0) {
          input.setAttribute("data-locked", "");
          // Tab walks only the boxes and lines a person fills.
          input.tabIndex = -1;
          if (lock === 1 || lock === 4) appendStyle(input, ";outline:2px solid #CCFFCC");
        }
        continue;
      }
      if (input) {
        if (input !== typing || lock !== 0) input.value = value;
        if (lock === 0) continue;
        input.setAttribute("readonly", "");
        input.tabIndex = -1;
        if (lock === 1 || lock === 4) appendStyle(input, ";background:#CCFFCC");
        var help = lock === 3 || lock === 4;
        appendStyle(input, help ? ";cursor:help" : ";cursor:hand");
        input.setAttribute("title", help ? "Double-click to show help info."
                                         : "Double-click to show related fields.");
        continue;
      }
      var select = named("select", name);
      if (select) {
        // A stored text the list does not offer (a file from elsewhere) is
        // shown as it is, never silently replaced by an empty choice.
        var offered = false;
        for (var k = 0; k < select.options.length; k++)
          if (select.options[k].value === value) offered = true;
        if (!offered) {
          var extra = document.createElement("option");
          extra.value = value;
          extra.textContent = value;
          select.appendChild(extra);
        }
        select.value = value;
        select.disabled = lock !== 0;
      }
    }
    refreshGroups();
  };

  // The element a person sees for a field: a box behind a group's list is
  // seen as that list; a field offered as a list is that list.
  function shownElement(name) {
    var input = named("input", name);
    if (input && isGroupBox(input)) {
      var lists = document.querySelectorAll("select.group");
      for (var i = 0; i < lists.length; i++)
        if (groupBoxes(lists[i]).indexOf(input) >= 0) return lists[i];
    }
    return input || named("select", name);
  }

  // The head's form number as the filer's jurisdiction numbers the form
  // (an Ontario resident's T1 is the 5006-R); the page is written with the
  // federal one.
  window.setFormNumber = function (number) {
    var head = document.querySelector(".form-head .form-number");
    if (head) head.textContent = number;
  };

  window.setInputElementFocus = function (name) {
    var el = shownElement(name);
    if (el) el.focus();
  };

  // The first field a person fills takes the focus (a form just opened).
  window.focusFirstField = function () {
    var list = fieldsInTabOrder();
    if (list.length) list[0].focus();
  };

  window.forceBlur = function () {
    var el = document.activeElement;
    if (el && el !== document.body && el.blur) el.blur();
  };

  window.scrollToField = function (name) {
    var el = shownElement(name);
    if (el) el.scrollIntoView({block: "center"});
  };

  function idTokens(el) {
    var id = el.getAttribute("id");
    return id ? id.split(" ") : [];
  }

  window.scrollToElement = function (name) {
    var cells = document.getElementsByTagName("td");
    for (var i = 0; i < cells.length; i++) {
      if (idTokens(cells[i]).indexOf(name) >= 0) {
        cells[i].scrollIntoView({block: "center"});
        return;
      }
    }
  };

  var HIGHLIGHTS = ["background:#FFFF99;", "background:#99FF99;"];
  function startsHighlighted(s) {
    return s.indexOf(HIGHLIGHTS[0]) === 0 || s.indexOf(HIGHLIGHTS[1]) === 0;
  }

  // Highlights one field (code 1 entry yellow, otherwise calculated green);
  // any earlier field highlight goes.
  window.showField = function (name, code) {
    var a = code === 1 ? "background:#FFFF99;" : "background:#99FF99;";
    var b = ";" + a;
    var lower = name.toLowerCase();
    var inputs = document.getElementsByTagName("input");
    for (var i = 0; i < inputs.length; i++) {
      var input = inputs[i];
      var s = input.getAttribute("style") || "";
      if ((input.getAttribute("name") || "").toLowerCase() === lower) {
        if (s.indexOf("background") === 0) s = s.substring(19);
        if (s.slice(-b.length) === b) s = s.substring(0, s.length - 20);
        input.setAttribute("style", s.indexOf("background:#CCFFCC") < 0 ? a + s : a + s + b);
      } else if (startsHighlighted(s)) {
        s = s.substring(19);
        if (s.indexOf("background:#CCFFCC") >= 0) s = s.substring(0, s.length - 20);
        input.setAttribute("style", s);
      }
    }
    var target = shownElement(name);
    var selects = document.getElementsByTagName("select");
    for (var j = 0; j < selects.length; j++) {
      var sel = selects[j];
      var cell = sel.parentElement;
      var around = cell ? [cell.previousElementSibling, cell.nextElementSibling] : [];
      var match = (sel.getAttribute("name") || "").toLowerCase() === lower || sel === target;
      around.forEach(function (c) {
        if (!c) return;
        var st = c.getAttribute("style") || "";
        if (match) {
          if (st.indexOf("background") === 0) st = st.substring(19);
          c.setAttribute("style", a + st);
          if (code === 1) c.setAttribute("bgcolor", "#FFFF99");
        } else if (startsHighlighted(st)) {
          c.setAttribute("style", st.substring(19));
        }
      });
    }
    window.scrollToField(name);
  };

  var BLOCK = "; background:#F0C2D2";

  window.clearSpan = function () {
    var cells = document.getElementsByTagName("td");
    for (var i = 0; i < cells.length; i++) {
      var s = cells[i].getAttribute("style") || "";
      if (s.slice(-BLOCK.length) === BLOCK)
        cells[i].setAttribute("style", s.substring(0, s.length - BLOCK.length));
    }
  };

  function markBlock(cell) {
    cell.setAttribute("style", (cell.getAttribute("style") || "") + BLOCK);
  }

  // A block opens at a cell whose id names it and runs over the following
  // cells of the row until its "END"; ids may open and close several.
  window.setNamedSpan = function (name) {
    window.clearSpan();
    window.scrollToElement(name);
    var cells = document.getElementsByTagName("td");
    for (var i = 0; i < cells.length; i++) {
      var tokens = idTokens(cells[i]);
      for (var t = 0; t < tokens.length; t++) {
        if (tokens[t] !== name) continue;
        var depth = 1;
        for (var k = t + 1; k < tokens.length; k++) depth += tokens[k] === "END" ? -1 : 1;
        markBlock(cells[i]);
        var sib = cells[i].nextSibling;
        while (sib && depth > 0) {
          if (sib.nodeType === 1 && sib.tagName.toUpperCase() === "TD") {
            idTokens(sib).forEach(function (tok) { depth += tok === "END" ? -1 : 1; });
            markBlock(sib);
          }
          sib = sib.nextSibling;
        }
      }
    }
  };
})();
