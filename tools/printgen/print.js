// The print page script: reports what a loaded print page holds, then
// applies the changes the program worked out from the return. The program
// calls ledgerScan() and ledgerApply(fill) through runJavaScript.
(function () {
  'use strict';

  function frames() { return Array.prototype.slice.call(document.getElementsByTagName('iframe')); }
  function docOf(frame) { return frame.contentDocument; }
  function all(doc, tag) { return Array.prototype.slice.call(doc.getElementsByTagName(tag)); }
  function named(doc, tag) {
    return all(doc, tag).filter(function (e) { return (e.getAttribute('name') || '') !== ''; });
  }
  function attr(e, name) { return e.hasAttribute(name) ? e.getAttribute(name) : null; }

  // The vector drawing calls the label boxes use (Raphael's rect, text, attr
  // and getBBox). A label's fit to its box (`fitWidth`) is kept for later:
  // measuring a text lays the whole page out, so every label is drawn first
  // and all are measured in one go (`fitLabels`).
  function raphaelFor(doc, fits) {
    var ns = 'http://www.w3.org/2000/svg';
    return function (id, w, h) {
      var host = doc.getElementById(id);
      var svg = doc.createElementNS(ns, 'svg');
      svg.setAttribute('width', w);
      svg.setAttribute('height', h);
      host.appendChild(svg);
      function shape(tag, attrs) {
        var node = doc.createElementNS(ns, tag);
        Object.keys(attrs).forEach(function (k) { node.setAttribute(k, attrs[k]); });
        svg.appendChild(node);
        var api = { node: node, attr: function (a) {
          Object.keys(a).forEach(function (k) { node.setAttribute(k, a[k]); });
          return api;
        }, getBBox: function () { return node.getBBox(); },
        fitWidth: function (room, fontSize) {
          fits.push({ node: node, room: room, fontSize: fontSize });
          return api;
        } };
        return api;
      }
      return {
        rect: function (x, y, rw, rh) { return shape('rect', { x: x, y: y, width: rw, height: rh }); },
        text: function (x, y, t) {
          var s = shape('text', { x: x, y: y, 'text-anchor': 'middle', 'dominant-baseline': 'central' });
          s.node.textContent = t;
          return s;
        }
      };
    };
  }

  // The labels' texts wider than their boxes are shrunk to fit, and a
  // drawing wider than its cell (a row of many columns) is scaled down to
  // it, so the amount box beside it never covers the line number. Every
  // size is read before any is changed: one layout for the whole page.
  function fitLabels(fits, cells) {
    var widths = fits.map(function (t) { return t.node.getBBox().width; });
    var boxes = cells.map(function (c) {
      var svg = c.td.querySelector('svg');
      if (!svg) return null;
      var cs = c.win.getComputedStyle(c.td);
      return { svg: svg, room: c.td.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight),
               w: +svg.getAttribute('width'), h: +svg.getAttribute('height') };
    });
    fits.forEach(function (t, k) {
      if (widths[k] > t.room) t.node.setAttribute('font-size', t.fontSize * t.room / widths[k]);
    });
    boxes.forEach(function (b) {
      if (b && b.room > 0 && b.w > b.room) {
        b.svg.setAttribute('viewBox', '0 0 ' + b.w + ' ' + b.h);
        b.svg.setAttribute('width', b.room);
        b.svg.setAttribute('height', b.h * b.room / b.w);
      }
    });
  }

  function scanElement(win, e, withSize) {
    var cs = win.getComputedStyle(e);
    var out = { name: e.getAttribute('name'), style: attr(e, 'style'),
                fontSize: cs.fontSize, fontFamily: cs.fontFamily, width: cs.width };
    if (withSize) out.size = attr(e, 'size');
    return out;
  }

  window.ledgerScan = function () {
    var scan = { frames: [], blocks: all(document, 'div').map(function (d) { return d.id || ''; }) };
    frames().forEach(function (f) {
      var doc = docOf(f), win = f.contentWindow;
      var fr = { className: f.className || '', cells: [], selects: [], inputs: [], rows: [], svgs: [] };
      if (doc) {
        all(doc, 'td').forEach(function (td) {
          fr.cells.push({ bg: win.getComputedStyle(td).backgroundColor, text: td.innerText });
        });
        fr.selects = named(doc, 'select').map(function (e) { return scanElement(win, e, false); });
        fr.inputs = named(doc, 'input').map(function (e) { return scanElement(win, e, true); });
        all(doc, 'tr').forEach(function (tr) {
          var first = tr.firstElementChild;
          var names = named(tr, 'input').concat(named(tr, 'select')).map(function (e) {
            return e.getAttribute('name');
          });
          var kind = /\b(section|subhead)\b/.exec(tr.className || '');
          fr.rows.push({ height: attr(tr, 'height'), hasElement: !!first,
                         firstStyle: first ? attr(first, 'style') : null,
                         names: names, kind: kind ? kind[1] : '' });
        });
        fr.svgs = all(doc, 'svg').map(function (s) {
          return s.parentElement && s.parentElement.id ? s.parentElement.id : '';
        });
      }
      scan.frames.push(fr);
    });
    return JSON.stringify(scan);
  };

  function insertAfter(ref, node) { ref.parentNode.insertBefore(node, ref.nextSibling); }

  window.ledgerApply = function (fill) {
    var fs = frames();
    // The barcode placeholders by their parent's id, before anything is redrawn.
    var placeholders = fs.map(function (f) {
      var doc = docOf(f);
      return doc ? all(doc, 'svg').map(function (s) { return s.parentElement ? s.parentElement.id : ''; }) : [];
    });
    var dropped = [];  // rows the copy leaves out, removed once every edit is made
    fill.frames.forEach(function (ff, i) {
      var f = fs[i], doc = f && docOf(f);
      if (!doc) return;
      var fits = [], drawn = [];  // the labels' texts and cells, measured once all are drawn
      f.contentWindow.Raphael = raphaelFor(doc, fits);
      var cells = all(doc, 'td'), rows = all(doc, 'tr');
      var selects = named(doc, 'select'), inputs = named(doc, 'input');
      // The labels' drawings run as one script: one to compile and run
      // rather than one a label.
      ff.labels.forEach(function (l) {
        var td = cells[l.cell];
        td.id = l.id;
        td.textContent = '';
        drawn.push({ td: td, win: f.contentWindow });
      });
      if (ff.labels.length) {
        var script = doc.createElement('script');
        script.setAttribute('type', 'text/javascript');
        script.textContent = ff.labels.map(function (l) { return l.script; }).join('\n');
        (doc.head || doc.documentElement).appendChild(script);
      }
      fitLabels(fits, drawn);
      ff.selects.forEach(function (s) {
        var e = selects[s.index];
        e.setAttribute('style', s.style);
        e.innerHTML = s.html;
        e.outerHTML = e.outerHTML.replace(/SELECT/gi, 'DIV');
      });
      ff.inputs.forEach(function (s) {
        var e = inputs[s.index];
        e.setAttribute('style', s.style);
        e.outerHTML = e.outerHTML.replace(/INPUT/gi, 'DIV') + s.html + '</DIV>';
      });
      ff.rows.forEach(function (r) {
        var tr = rows[r.row];
        if (r.height !== undefined) tr.setAttribute('height', r.height);
        if (r.style !== undefined) tr.firstElementChild.setAttribute('style', r.style);
        if (r.drop) dropped.push({ frame: f, row: tr });
      });
    });
    // Headers and footers, then the watermark of a filed return.
    var blocks = all(document, 'div');
    fill.blocks.forEach(function (b) {
      var d = blocks[b.block];
      if (d.firstChild) d.firstChild.innerHTML = b.html;
      if (b.left) d.setAttribute('style', 'text-align:left');
    });
    fill.frames.forEach(function (ff, i) {
      var doc = fs[i] && docOf(fs[i]);
      if (!doc || !ff.watermark) return;
      var mark = doc.createElement('div');
      mark.className = 'watermark';
      mark.innerHTML = ff.watermark;
      doc.getElementsByTagName('body')[0].appendChild(mark);
    });
    // The rows left out go.
    dropRows(dropped);
    // The header blocks move into the frames they head.
    var headers = [], divs = document.getElementsByTagName('div');
    for (var k = 0; k < divs.length; k++) {
      if (divs[k].id === 'header') {
        headers.push(divs[k].outerHTML);
        divs[k].outerHTML = '';
      }
    }
    frames().forEach(function (f, n) {
      var body = docOf(f) && docOf(f).getElementsByTagName('body')[0];
      if (body && n < headers.length) body.insertAdjacentHTML('afterbegin', headers[n]);
    });
    // The 2D barcodes.
    fill.frames.forEach(function (ff, i) {
      var doc = fs[i] && docOf(fs[i]);
      if (!doc) return;
      ff.barcodes.forEach(function (b) {
        var host = doc.getElementById(placeholders[i][b.svg]);
        var svg = host && host.getElementsByTagName('svg')[0];
        if (svg) svg.innerHTML = barcodePaths(b.drawing);
        // A return printed without its barcode says why, where it would stand.
        if (host && b.note) {
          var note = doc.createElement('p');
          note.className = 'nobarcode';
          note.textContent = b.note;
          host.appendChild(note);
        }
      });
    });
    paginate();
    var sheets = numberedFooters().length;
    if (fill.numbered) ledgerNumber(0, sheets);
    // -1: every form page went, and the page prints no sheet at all.
    return frames().length ? sheets : -1;
  };

  // A barcode's bars, drawn by the encoder a line each, as one path of each
  // colour: the same bars, thousands of elements fewer to lay out and write
  // into the PDF. A drawing in any other form is used as it stands.
  function barcodePaths(drawing) {
    var bar = /<line x1="(\d+)" y1="(\d+)" x2="(\d+)" y2="(\d+)" style="stroke:rgb\((\d+),\d+,\d+\);stroke-width:(\d+);" \/>/g;
    var dark = [], light = [], width = null, m, used = 0;
    while ((m = bar.exec(drawing))) {
      if (m.index !== used || m[2] !== m[4] || (width !== null && m[6] !== width)) return drawing;
      (m[5] === '0' ? dark : light).push('M' + m[1] + ' ' + m[2] + 'H' + m[3]);
      width = m[6];
      used = bar.lastIndex;
    }
    if (used !== drawing.length || width === null) return drawing;
    function path(d, colour) {
      return d.length ? '<path d="' + d.join('') + '" style="stroke:' + colour + ';stroke-width:' + width + ';" />' : '';
    }
    return path(light, 'rgb(255,255,255)') + path(dark, 'rgb(0,0,0)');
  }

  // The rows a copy leaves out go; a form page left with no row, or that
  // has none on this page (a page of another jurisdiction's lines), goes
  // with its header and footer, so no sheet prints a page the return has
  // nothing on.
  function dropRows(dropped) {
    dropped.forEach(function (d) {
      if (d.row.parentNode) d.row.parentNode.removeChild(d.row);
    });
    frames().forEach(function (f) {
      var table = docOf(f) && docOf(f).querySelector('table.lines');
      if (!table || all(table, 'tr').length > 0) return;
      var header = f.previousElementSibling, footer = f.nextElementSibling;
      if (header && header.id === 'header') header.parentNode.removeChild(header);
      if (footer && /^footer/.test(footer.id || '')) footer.parentNode.removeChild(footer);
      f.parentNode.removeChild(f);
    });
  }

  // The first row of a form page's table that does not end within `limit`
  // pixels of the frame's top; the row count when all do.
  function firstRowBelow(rows, limit) {
    for (var r = 0; r < rows.length; r++)
      if (rows[r].getBoundingClientRect().bottom > limit) return r;
    return rows.length;
  }

  var kLinesWithTail = 3;

  // Whether a row shows something of the return: a value in one of its
  // boxes, or the form's own words and places to sign; the wording of a
  // line left empty, its line number's box, or a heading, does not.
  function showsSomething(tr) {
    if (/\b(words|sign)\b/.test(tr.className || '')) return true;
    return Array.prototype.some.call(tr.querySelectorAll('[name]'), function (box) {
      return box.textContent.trim() !== '';
    });
  }

  function removeAll(nodes) { nodes.forEach(function (n) { n.parentNode.removeChild(n); }); }

  // What follows a node in its parent, but the watermark, which every sheet keeps.
  function after(node) {
    var out = [];
    for (var n = node.nextSibling; n; n = n.nextSibling)
      if (n.className !== 'watermark') out.push(n);
    return out;
  }

  function numberedFooters() {
    return all(document, 'div').filter(function (d) {
      return /^footer/.test(d.id || '') && /Page \d+\/\d+/.test(d.innerHTML);
    });
  }

  // The sheets a page prints, counted again once continued pages have their
  // own: each footer's "Page n/m" is its sheet's, so no two sheets carry the
  // same number and the count is the sheets'. The head of the sheet's form
  // page says the same, so a sheet has one number, whether it is a form's
  // first page or the rest of one continued from the sheet before. A page
  // printed in parts numbers its sheets from `first`, out of the `total` of
  // all its parts.
  window.ledgerNumber = function (first, total) {
    var mark = /Page \d+\/\d+/;
    numberedFooters().forEach(function (d, k) {
      d.innerHTML = d.innerHTML.replace(mark, 'Page ' + (first + k + 1) + '/' + total);
      var f = d.previousElementSibling;
      var doc = f && f.tagName === 'IFRAME' ? docOf(f) : null;
      var head = doc && doc.querySelector('.form-page');
      if (head) head.textContent = 'Page ' + (first + k + 1) + ' of ' + total;
    });
    return true;
  };

  // A form page taller than its frame goes on in a frame of its own right
  // after it, with the same header and footer, so that no line of the form
  // falls off the sheet: the rows that do not fit, and what follows the
  // table (the 2D barcodes), move on; the continuation is checked in turn.
  function paginate() {
    var fs = frames();
    for (var i = 0; i < fs.length; i++) {
      var f = fs[i], doc = docOf(f);
      if (!doc || !doc.body) continue;
      var limit = f.clientHeight;
      if (limit <= 0 || doc.documentElement.scrollHeight <= limit) continue;
      var table = doc.querySelector('table.lines');
      if (!table) continue;
      var rows = all(table, 'tr');
      var cut = firstRowBelow(rows, limit);
      var tail = after(table);
      // Nothing to move but what follows the table, and it fits: done.
      if (cut === rows.length && !tail.some(function (n) {
        return n.nodeType === 1 && n.getBoundingClientRect().bottom > limit;
      })) continue;
      // What follows the table does not go on alone: the form's last lines
      // go on with it.
      if (cut === rows.length) cut = Math.max(1, rows.length - kLinesWithTail);
      // A single row taller than the sheet cannot be helped by a new frame.
      if (cut === 0) continue;
      // Lines left empty that do not fit, with nothing after the table to
      // carry on, stay off the paper rather than fill a sheet of their own
      // with empty boxes.
      var rest = rows.slice(cut);
      if (!tail.some(function (n) { return n.nodeType === 1; }) && !rest.some(showsSomething)) {
        removeAll(rest);
        continue;
      }

      // The continuation is written from a copy without the rows that stay
      // here: the new frame parses and lays out only what it prints.
      var copy = doc.documentElement.cloneNode(true);
      removeAll(Array.prototype.slice.call(copy.getElementsByTagName('script')));
      removeAll(all(copy.querySelector('table.lines'), 'tr').slice(0, cut));
      var footer = f.nextElementSibling;
      var hasFooter = footer && /^footer/.test(footer.id || '');
      var next = document.createElement('iframe');
      next.setAttribute('scrolling', 'no');
      if (f.className) next.className = f.className;
      insertAfter(hasFooter ? footer : f, next);
      if (hasFooter) insertAfter(next, footer.cloneNode(true));
      var nd = next.contentDocument;
      nd.open();
      nd.write(copy.outerHTML);
      nd.close();

      removeAll(rows.slice(cut));
      removeAll(tail);
      fs = frames();
    }
  }
})();
