"""What the listing generators share: the files they make, written or compared with the tree's."""
import os
import sys


def arguments():
    """(check, root) of the command line `[--check [root]]`: with --check the files are compared, not
    written; the root is the argument after it, or the working folder."""
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    return check, args[1] if check and len(args) > 1 else os.getcwd()


def insert_lines(text, section_start, closing, lines):
    """text with lines inserted at the end of the section opened by section_start (before closing)."""
    if not lines:
        return text
    start = text.index(section_start)
    end = text.index(closing, start)
    return text[:end].rstrip() + ",\n" + ",\n".join(lines) + text[end:]


def write_or_check(outputs, root, check, source, script):
    """Writes each file of `outputs` (path -> text); with `check`, writes nothing and exits naming the
    files whose text is not what `source` gives (the tables the script reads), or returns. True when the
    files were written."""
    if check:
        stale = []
        for path, content in outputs.items():
            try:
                with open(path) as f:
                    same = f.read() == content
            except OSError:
                same = False
            if not same:
                stale.append(os.path.relpath(path, root))
        if stale:
            sys.exit("not as %s give them (run %s): %s" % (source, script, ", ".join(stale)))
        return False
    for path, content in outputs.items():
        with open(path, "w") as f:
            f.write(content)
    return True
