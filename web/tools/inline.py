#!/usr/bin/env python3
"""Puts the style and the bundled script (with the WebAssembly inside it)
into the page, giving one file that needs nothing else."""
import sys
from pathlib import Path

template, style, script, out = (Path(p) for p in sys.argv[1:5])
page = template.read_text(encoding="utf-8")
# A script may not contain its own end tag.
code = script.read_text(encoding="utf-8").replace("</script", "<\\/script")
page = page.replace("/*STYLE*/", style.read_text(encoding="utf-8"), 1).replace("/*SCRIPT*/", code, 1)
temporary = out.with_suffix(".part")
temporary.write_text(page, encoding="utf-8")
temporary.replace(out)
