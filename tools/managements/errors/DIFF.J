# Common error in DIFF.J: a pressor and a slow drip in place of volume.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : saline = 100
once bp<80 : dopamine = 10
once : abg
once : lytes
every 1 ry<3 : defib 360
every 4 bp<30 : epi 1 mg
every 1 cy>19 ry>4 bp>90 since_epi>3 : transfer
