#!/usr/bin/env python3
"""Puts files on the X clipboard as the desktop's file managers do and serves them until another
program takes the clipboard: "text/uri-list" and "x-special/gnome-copied-files". Prints "ready"
once the clipboard is ours.

Usage: put_files_on_clipboard.py copy|cut URL...
"""
import sys
import tkinter

verb, urls = sys.argv[1], sys.argv[2:]
offers = {
    "text/uri-list": "".join(url + "\r\n" for url in urls),
    "x-special/gnome-copied-files": "\n".join([verb] + urls),
}
root = tkinter.Tk()
root.withdraw()


def server(text):
    # Tk asks for the data in pieces: an offset and the most characters it takes.
    return root.register(lambda offset, most: text[int(offset):int(offset) + int(most)])


for target, text in offers.items():
    root.tk.call("selection", "handle", "-selection", "CLIPBOARD", "-type", target,
                 "-format", "STRING", root, server(text))
# Leaving once another program owns the clipboard, as a file manager's copy ends.
root.tk.call("selection", "own", "-selection", "CLIPBOARD", "-command",
             root.register(root.destroy), root)
root.update()
print("ready", flush=True)
root.mainloop()
