// Save picture and Save data as downloads: a PNG of the window as shown, at
// the device's scale, and the latest run's CSV exactly as the core writes it.

export function download(name: string, blob: Blob): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

export function saveData(csv: string): void {
  // The bytes of the text, in UTF-8, nothing added.
  download('korvandel.csv', new Blob([new TextEncoder().encode(csv)], { type: 'text/csv' }));
}

// Draws Frame2 and everything in it into one canvas at the device's
// resolution: backgrounds, borders and texts from the elements' own styles,
// the panels from their canvases. A figure on paper has no focus ring and
// no blinking cursor.
export function pictureOf(frame: HTMLElement, ratio: number): HTMLCanvasElement {
  const origin = frame.getBoundingClientRect();
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(origin.width * ratio);
  canvas.height = Math.round(origin.height * ratio);
  const context = canvas.getContext('2d', { alpha: false })!;
  context.scale(ratio, ratio);
  const paint = (element: Element) => {
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    if (style.display === 'none' || style.visibility === 'hidden' || element.classList.contains('readout-description')) return;
    const x = box.left - origin.left;
    const y = box.top - origin.top;
    if (style.backgroundColor && style.backgroundColor !== 'rgba(0, 0, 0, 0)') {
      context.fillStyle = style.backgroundColor;
      context.fillRect(x, y, box.width, box.height);
    }
    if (element instanceof HTMLCanvasElement) {
      context.drawImage(element, x, y, box.width, box.height);
    }
    const sides: [string, number, number, number, number][] = [
      ['Top', x, y, box.width, parseFloat(style.borderTopWidth)],
      ['Left', x, y, parseFloat(style.borderLeftWidth), box.height],
      ['Bottom', x, y + box.height - parseFloat(style.borderBottomWidth), box.width, parseFloat(style.borderBottomWidth)],
      ['Right', x + box.width - parseFloat(style.borderRightWidth), y, parseFloat(style.borderRightWidth), box.height],
    ];
    for (const [side, sx, sy, sw, sh] of sides) {
      if (style.getPropertyValue(`border-${side.toLowerCase()}-style`) === 'none' || !(sw > 0 && sh > 0)) continue;
      context.fillStyle = style.getPropertyValue(`border-${side.toLowerCase()}-color`);
      context.fillRect(sx, sy, sw, sh);
    }
    const text = element instanceof HTMLInputElement ? element.value : ownText(element);
    if (text) {
      context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      context.fillStyle = style.color;
      context.textBaseline = 'middle';
      const padding = parseFloat(style.paddingLeft) + parseFloat(style.borderLeftWidth);
      const centred = style.textAlign === 'center';
      context.textAlign = centred ? 'center' : 'left';
      const lineHeight = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.2;
      const ty = element instanceof HTMLInputElement || element instanceof HTMLButtonElement ? y + box.height / 2 : y + parseFloat(style.paddingTop) + parseFloat(style.borderTopWidth) + lineHeight / 2;
      context.save();
      context.beginPath();
      context.rect(x, y, box.width, box.height);
      context.clip();
      context.fillText(text, centred ? x + box.width / 2 : x + padding, ty);
      context.restore();
    }
    for (const child of element.children) paint(child);
  };
  paint(frame);
  return canvas;
}

function ownText(element: Element): string {
  let text = '';
  for (const node of element.childNodes) if (node.nodeType === Node.TEXT_NODE) text += node.textContent;
  return text;
}

export function savePicture(frame: HTMLElement, ratio: number): void {
  pictureOf(frame, ratio).toBlob((blob) => {
    if (blob) download('korvandel.png', blob);
  }, 'image/png');
}
