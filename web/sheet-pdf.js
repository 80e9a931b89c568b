// Draws a saved character's PDF sheet in the browser with pdf-lib
// (pdf-lib.min.js, loaded beside this file at the first save only) from the
// layout the program computes for the desktop's sheet (formats/sheet_layout.h,
// handed over by web/saved_pair.cpp): each page's boxes, then its lines,
// then its texts. Every text is real, selectable text: the values in
// Helvetica, as on the desktop, and the captions and headings, which the
// desktop draws in its stroked fonts, in Helvetica fitted to the same width.
'use strict';

window.vellamorSheetPdf = async function (layout) {
  const { PDFDocument, StandardFonts, rgb } = window.PDFLib;
  const doc = await PDFDocument.create();
  doc.setTitle(layout.title);
  doc.setCreator(layout.creator);
  doc.setProducer('Vellamor with pdf-lib');
  const regular = await doc.embedFont(StandardFonts.Helvetica);
  const bold = await doc.embedFont(StandardFonts.HelveticaBold);
  const faces = { title: bold, heading: bold, caption: regular, value: regular, value_bold: bold };
  const stroked = { title: true, heading: true, caption: true };
  // The stroked sizes are capital heights; Helvetica's capitals are 0.718 of its size.
  const capitalHeight = 0.718;
  const colour = ([r, g, b]) => rgb(r, g, b);
  // The standard fonts hold the Western European letters: any other
  // character is drawn as a question mark rather than failing the sheet.
  const drawable = (font, text) =>
    Array.from(String(text))
      .map((c) => {
        try {
          font.encodeText(c);
          return c;
        } catch (e) {
          return '?';
        }
      })
      .join('');

  for (const sheet of layout.pages) {
    const page = doc.addPage([layout.width, layout.height]);
    const top = (y) => layout.height - y;
    for (const b of sheet.boxes) {
      const box = { x: b.x, y: top(b.y + b.h), width: b.w, height: b.h };
      if (b.filled) page.drawRectangle({ ...box, color: colour(b.colour) });
      else page.drawRectangle({ ...box, borderColor: colour(b.colour), borderWidth: b.line_width });
    }
    for (const l of sheet.lines) {
      page.drawLine({ start: { x: l.x1, y: top(l.y1) }, end: { x: l.x2, y: top(l.y2) }, thickness: l.width, color: colour(l.colour) });
    }
    for (const t of sheet.texts) {
      const font = faces[t.role] || regular;
      const text = drawable(font, t.text);
      let size = stroked[t.role] ? t.size / capitalHeight : t.size;
      const width = font.widthOfTextAtSize(text, size);
      if (t.max_width > 0 && width > t.max_width) size = (size * t.max_width) / width;
      page.drawText(text, { x: t.x, y: top(t.baseline), size, font, color: colour(t.colour) });
    }
  }
  return doc.save();
};
