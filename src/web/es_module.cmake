# Writes the module file as an ES module: the classic script, which defines its factory
# SeqlistModule, followed by an export of that factory. Browsers and bundlers import it; in
# Node the classic file is required instead, since its Node code uses require.
# usage: cmake -DSCRIPT=seqlist_web.js -DMODULE=seqlist_module.mjs -P es_module.cmake
file(READ "${SCRIPT}" text)
file(WRITE "${MODULE}" "${text}\nexport default SeqlistModule;\n")
