#!/usr/bin/env python3
"""Writes the member tables that let a caller reach every public member of
every class the factory registers by name (src/frame/LateBound.h).

The class list is the factory's own (the RegisterClass<...>("...") lines of
src/engine/ClassRegistry.cpp); the members are read from the class
definitions as the compiler sees them through the umbrella header
(preprocessed, so that members declared through macros are seen too). One
source file per class, and one that registers them all.

usage: late_bound_members.py COMPILER SRC_DIR OUTPUT_DIR [INCLUDE_DIR...]
"""
import os
import re
import subprocess
import sys

SKIPPED_STARTS = ("static ", "friend ", "using ", "typedef ", "template", "enum ", "class ", "struct ",
                  "union ", "static_assert")


def preprocess(compiler, src_dir, include_dirs):
    includes = [arg for d in [src_dir] + include_dirs for arg in ("-I", d)]
    return subprocess.run([compiler, "-std=c++20", "-E", "-P", "-x", "c++"] + includes +
                          [os.path.join(src_dir, "rudoru21.h")],
                          check=True, capture_output=True, text=True).stdout


def registered_classes(src_dir):
    with open(os.path.join(src_dir, "engine", "ClassRegistry.cpp"), encoding="utf-8") as f:
        text = f.read()
    return [(cls, name) for cls, name in re.findall(r'RegisterClass<(\w+)>\("(\w+)"\)', text)]


def matching(text, open_pos, open_ch, close_ch):
    """Index of the bracket closing the one at open_pos."""
    depth = 0
    for i in range(open_pos, len(text)):
        c = text[i]
        if c == open_ch:
            depth += 1
        elif c == close_ch:
            depth -= 1
            if depth == 0:
                return i
    raise ValueError("unbalanced " + open_ch)


def class_body(text, name):
    """(keyword, bases, body) of the definition of class `name`."""
    for m in re.finditer(r'\b(class|struct)\s+' + re.escape(name) + r'\b(?:\s+final)?\s*(:[^;{]*)?\{', text):
        end = matching(text, m.end() - 1, "{", "}")
        return m.group(1), (m.group(2) or "")[1:], text[m.end():end]
    return None


def statements(body, default_public):
    """The public declarations of a class body, one text each."""
    public = default_public
    out = []
    cur = ""
    i = 0
    while i < len(body):
        c = body[i]
        if c == "{":
            end = matching(body, i, "{", "}")
            if "(" in cur and not re.match(r'\s*(class|struct|enum|union)\b', cur):
                # An inline member body ends the declaration.
                if public:
                    out.append(cur)
                cur = ""
                i = end + 1
                continue
            cur += body[i:end + 1]
            i = end + 1
            continue
        if c == ";":
            if public:
                out.append(cur)
            cur = ""
        elif c == ":" and re.fullmatch(r'\s*(public|private|protected)\s*', cur) and body[i + 1:i + 2] != ":":
            public = cur.strip() == "public"
            cur = ""
        else:
            cur += c
        i += 1
    return out


def split_top(text, sep=","):
    parts, depth, cur = [], 0, ""
    for c in text:
        if c in "<([{":
            depth += 1
        elif c in ">)]}":
            depth -= 1
        if c == sep and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += c
    if cur.strip():
        parts.append(cur)
    return parts


def parameter_type(param):
    """(type text, has default) of one parameter declaration."""
    parts = split_top(param, "=")
    has_default = len(parts) > 1
    decl = parts[0].strip()
    m = re.match(r'^(.*?[\s&*>])\s*([A-Za-z_]\w*)$', decl)
    if m and m.group(1).strip() not in ("", "const", "unsigned", "signed", "long", "short"):
        decl = m.group(1).strip()
    return decl, has_default


def member(decl):
    """(name, [(type, has default)]) of a member function declaration, or None."""
    d = " ".join(decl.split())
    d = re.sub(r'\[\[[^\]]*\]\]\s*', "", d)
    if not d or d.startswith(SKIPPED_STARTS) or "operator" in d or "~" in d:
        return None
    d = re.sub(r'^(?:(?:virtual|inline|explicit|constexpr)\s+)+', "", d)
    if "=" in d and re.search(r'\)\s*(?:const\s*)?(?:noexcept\s*)?=\s*(delete|default)\s*$', d):
        return None
    open_pos = d.find("(")
    if open_pos < 0:
        return None
    head = d[:open_pos].rstrip()
    m = re.match(r'^(.*?)\b([A-Za-z_]\w*)$', head)
    if not m or not m.group(1).strip():
        return None  # constructor, or not a function
    name = m.group(2)
    close = matching(d, open_pos, "(", ")")
    params = d[open_pos + 1:close].strip()
    if params in ("", "void"):
        return name, []
    return name, [parameter_type(p) for p in split_top(params)]


def base_names(bases):
    out = []
    for b in split_top(bases):
        b = re.sub(r'\b(public|private|protected|virtual)\b', "", b).strip()
        if b:
            out.append(b)
    return out


def members_of(text, name, seen=None):
    found = class_body(text, name.split("::")[-1])
    if found is None:
        return None
    keyword, bases, body = found
    result = []
    for decl in statements(body, keyword == "struct"):
        m = member(decl)
        if m:
            result.append(m)
    for base in base_names(bases):
        inherited = members_of(text, base)
        if inherited:
            names = {n for n, _ in result}
            # A member the class declares hides the base's members of that name.
            result.extend(m for m in inherited if m[0] not in names)
    return result


def forms(params):
    """The parameter lists a caller may use: all, and each with fewer trailing defaults."""
    required = len(params)
    while required > 0 and params[required - 1][1]:
        required -= 1
    return [[t for t, _ in params[:n]] for n in range(required, len(params) + 1)]


def write(path, content):
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def main():
    compiler, src_dir, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    text = preprocess(compiler, src_dir, sys.argv[4:])
    classes = registered_classes(src_dir)
    header = "// Generated by cmake/late_bound_members.py from the class headers; do not edit.\n"
    for cls, _ in classes:
        members = members_of(text, cls)
        if members is None:
            sys.exit(f"late_bound_members.py: class {cls} is registered but src/rudoru21.h does not declare it")
        lines = [header, '#include "rudoru21.h"\n#include "frame/LateBound.h"\n\n',
                 "namespace rudoru21::engine {\n\n",
                 f"void RegisterLateBoundMembersOf{cls}() {{\n",
                 f"  using C = {cls};\n  LateBoundTable<C> t;\n"]
        for name, params in members:
            for types in forms(params):
                targs = "".join(", " + t for t in types)
                lines.append(f'  t.Add<{targs[2:]}>("{name}", [](C& o, auto&&... v) -> decltype(auto) '
                             f'{{ return o.{name}(std::forward<decltype(v)>(v)...); }});\n')
        lines.append("  t.Register();\n}\n\n}  // namespace rudoru21::engine\n")
        write(os.path.join(out_dir, f"LateBound_{cls}.cpp"), "".join(lines))
    lines = [header, '#include "engine/Wiring.h"\n\nnamespace rudoru21::engine {\n\n']
    lines += [f"void RegisterLateBoundMembersOf{cls}();\n" for cls, _ in classes]
    lines.append("\nvoid RegisterLateBoundMembers() {\n")
    lines += [f"  RegisterLateBoundMembersOf{cls}();\n" for cls, _ in classes]
    lines.append("}\n\n}  // namespace rudoru21::engine\n")
    write(os.path.join(out_dir, "LateBoundMembers.cpp"), "".join(lines))


if __name__ == "__main__":
    main()
