# Good management of DIFF.J: saline fast to a systolic near 90, then slower; no MAST, no
# pressor in place of volume.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : saline = 2000
once : abg
once : lytes
once bp>95 : saline = 500
every 1 ry<3 : defib 360
every 4 bp<30 : epi 1 mg
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
