// Draws a saved character's sheet as a PDF in the browser, with pdf-lib
// (pdf-lib.min.js, loaded beside this file only when a character is saved):
// the sheet's captions and values as the program gives them (web/saved_pair.cpp)
// laid out by sheet-layout.json. Every text is real, selectable text.
'use strict';

window.vellamorSheetPdf = async function (content, layout) {
  const { PDFDocument, StandardFonts, rgb } = window.PDFLib;
  const doc = await PDFDocument.create();
  doc.setTitle(content.name + ': character sheet');
  doc.setCreator('Vellamor');
  doc.setProducer('Vellamor with pdf-lib');
  const page = doc.addPage([layout.page.width, layout.page.height]);
  const fonts = {};
  for (const [role, name] of Object.entries(layout.fonts)) {
    fonts[role] = await doc.embedFont(StandardFonts[name.replace(/-/g, '')] || StandardFonts.Helvetica);
  }
  const ink = rgb(0, 0, 0);
  const grey = rgb(0.35, 0.35, 0.35);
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
  const write = (text, x, top, size, role, colour = ink) => {
    const font = fonts[role];
    page.drawText(drawable(font, text), { x, y: layout.page.height - top, size, font, color: colour });
  };

  write(content.name, layout.title.x, layout.title.y, layout.title.size, 'title');
  write(layout.subtitle.text, layout.subtitle.x, layout.subtitle.y, layout.subtitle.size, 'caption', grey);
  page.drawLine({
    start: { x: layout.rule.from, y: layout.page.height - layout.rule.y },
    end: { x: layout.rule.to, y: layout.page.height - layout.rule.y },
    thickness: 0.8,
    color: grey,
  });

  const fieldList = (fields, block, top) => {
    fields.forEach(([caption, value], i) => {
      const y = top + block.row * (i % block.per_column);
      const x = block.x + Math.floor(i / block.per_column) * (block.columns[1] * 2);
      write(caption, x + block.columns[0], y, block.size, 'caption');
      write(value, x + block.columns[1], y, block.size, 'value');
    });
  };

  for (const block of layout.blocks) {
    let top = block.y;
    if (block.heading) {
      write(block.heading, block.x, top, block.size + 2, 'heading');
      top += block.row + 4;
    }
    if (block.part === 'identity' || block.part === 'personal') {
      fieldList(content[block.part], block, top);
    } else if (block.part === 'abilities') {
      for (const ability of content.abilities) {
        write(ability.name, block.x, top, block.size + 1, 'heading');
        write(ability.score, block.x + block.score_at, top, block.size + 1, 'value');
        ability.derived.forEach(([caption, value], i) => {
          const column = i % block.derived_per_line;
          const x = block.x + block.derived_at + column * block.derived_width;
          const y = top + block.row * Math.floor(i / block.derived_per_line);
          write(caption + ':', x, y, block.size, 'caption');
          write(value, x + block.derived_width - 52, y, block.size, 'value');
        });
        top += block.row * (Math.ceil(ability.derived.length / block.derived_per_line) + 0.6);
      }
    } else if (block.part === 'sections') {
      for (const section of content.sections) {
        write(section.heading, block.x, top, block.size + 2, 'heading');
        top += block.row + 4;
        for (const [caption, value] of section.fields) {
          write(caption, block.x + block.columns[0], top, block.size, 'caption');
          write(value, block.x + block.columns[1], top, block.size, 'value');
          top += block.row;
        }
        top += block.gap;
      }
    }
  }
  return doc.save();
};
