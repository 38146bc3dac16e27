"""The page's text rows as a terminal pane shows them, in the form of the headless text screen.

Usage: python3 pane_page.py SCALE X Y ROWS < capture
A capture of the pane (tmux capture-pane -p) is read from standard input; the page starts at
column X, line Y (0-based) and shows ROWS page rows at SCALE (1 or 2) terminal cells per page
cell. At scale 2 a page cell is either one fullwidth character or two narrow ones (a character
and a blank, or two braille patterns). Braille patterns stand for pixels and count as blanks.
Each row is printed with trailing blanks removed. At scale 2 the lower half of a text row must
be free of characters; a row that breaks this is printed as "LOWER HALF HOLDS TEXT: ...".
"""
import sys


def is_braille(ch):
    return 0x2800 <= ord(ch) <= 0x28FF


def is_fullwidth(ch):
    return 0xFF01 <= ord(ch) <= 0xFF5E


def text_of(ch):
    if ch == " " or is_braille(ch):
        return " "
    if is_fullwidth(ch):
        return chr(ord(ch) - 0xFF01 + ord("!"))
    return ch


def cells(line, scale):
    """The page cells of one terminal line, as characters."""
    if scale == 1:
        return [text_of(ch) for ch in line]
    out, i = [], 0
    while i < len(line):
        if is_fullwidth(line[i]):
            out.append(text_of(line[i]))
            i += 1
        else:
            pair = line[i : i + 2]
            shown = [text_of(ch) for ch in pair if text_of(ch) != " "]
            out.append(shown[0] if shown else " ")
            i += 2
    return out


def main():
    scale, x, y, rows = (int(a) for a in sys.argv[1:5])
    lines = sys.stdin.read().split("\n")
    lines += [""] * (y + rows * scale - len(lines))
    for row in range(rows):
        upper = lines[y + row * scale][x:]
        print("".join(cells(upper, scale)).rstrip())
        if scale == 2:
            lower = "".join(cells(lines[y + row * scale + 1][x:], scale)).rstrip()
            if lower:
                print("LOWER HALF HOLDS TEXT: " + lower)


main()
