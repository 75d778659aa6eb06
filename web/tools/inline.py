#!/usr/bin/env python3
"""Puts the style, the bundled script (with the WebAssembly inside it) and
the program's icon into the page, giving one file that needs nothing else."""
import sys
from pathlib import Path
from urllib.parse import quote

template, style, script, icon, out = (Path(p) for p in sys.argv[1:6])
page = template.read_text(encoding="utf-8")
# A script may not contain its own end tag.
code = script.read_text(encoding="utf-8").replace("</script", "<\\/script")
# The icon as a data: URL, which the page's policy allows for images, so
# that no browser asks a server for /favicon.ico.
svg = " ".join(icon.read_text(encoding="utf-8").split())
link = "data:image/svg+xml," + quote(svg, safe=" :/=,;'()")
page = page.replace("/*ICON*/", link, 1)
page = page.replace("/*STYLE*/", style.read_text(encoding="utf-8"), 1).replace("/*SCRIPT*/", code, 1)
temporary = out.with_suffix(".part")
temporary.write_text(page, encoding="utf-8")
temporary.replace(out)
