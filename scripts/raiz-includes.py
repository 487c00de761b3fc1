#!/usr/bin/env python3
"""Rewrites every quoted include that names a file under src/ so it names it from the one
include root src/ ("core/proposal/TelaProposta.h", "ui/platform/GradeFlexivel.h").

Safe to run again over code that arrives later: an include already rooted is left alone, and
an include of a file outside src/ (test helpers, generated files) is never touched.
Usage: scripts/raiz-includes.py [--verifica]   (--verifica: change nothing, exit 1 if a change is due)
"""
import os
import re
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(RAIZ, "src")
PASTAS = ["src", "tests", "bench", "fuzz", "tools"]
EXTENSOES = (".h", ".cpp", ".mjs")
INCLUDE = re.compile(r'^(\s*#\s*include\s+")([^"]+)(")', re.M)


def dentro_de_src(caminho):
    caminho = os.path.normpath(caminho)
    return caminho.startswith(SRC + os.sep) and os.path.isfile(caminho)


def resolve(arquivo, nome):
    """The rooted name for `nome` included from `arquivo`, or None to leave it."""
    if nome.startswith(("core/", "ui/")) and os.path.isfile(os.path.join(SRC, nome)):
        return None
    pasta = os.path.dirname(arquivo)
    # Beside the including file (or relative to it) first, as the compiler looks.
    perto = os.path.normpath(os.path.join(pasta, nome))
    if os.path.isfile(perto):
        return os.path.relpath(perto, SRC) if dentro_de_src(perto) else None
    # Then the old include folders: src/core and src/ui (a name found in both is an error).
    achados = [os.path.join(SRC, camada, nome) for camada in ("core", "ui")
               if os.path.isfile(os.path.join(SRC, camada, nome))]
    if len(achados) > 1:
        sys.exit(f"{arquivo}: \"{nome}\" existe em core e em ui")
    if achados:
        return os.path.relpath(achados[0], SRC)
    # A file that moved to another folder (code written before the move): found by its name
    # when only one file under src/ has it.
    mesmos = MOVIDOS.get(os.path.basename(nome), [])
    return os.path.relpath(mesmos[0], SRC) if len(mesmos) == 1 and "/" in nome else None


MOVIDOS = {}
for _base, _, _arqs in os.walk(SRC):
    for _a in _arqs:
        MOVIDOS.setdefault(_a, []).append(os.path.join(_base, _a))


def main():
    verifica = "--verifica" in sys.argv
    pendentes = []
    for pasta in PASTAS:
        for base, _, arquivos in os.walk(os.path.join(RAIZ, pasta)):
            for a in arquivos:
                if not a.endswith(EXTENSOES):
                    continue
                caminho = os.path.join(base, a)
                with open(caminho, encoding="utf-8") as f:
                    texto = f.read()

                def troca(m):
                    novo = resolve(caminho, m.group(2))
                    return m.group(0) if novo is None else m.group(1) + novo.replace(os.sep, "/") + m.group(3)

                novo = INCLUDE.sub(troca, texto)
                if novo != texto:
                    pendentes.append(os.path.relpath(caminho, RAIZ))
                    if not verifica:
                        with open(caminho, "w", encoding="utf-8") as f:
                            f.write(novo)
    for p in pendentes:
        print(p)
    if verifica and pendentes:
        sys.exit(1)


if __name__ == "__main__":
    main()
