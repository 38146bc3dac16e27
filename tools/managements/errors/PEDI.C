# Common error in PEDI.C: the collapse after a blow taken for a faint or a concussion: an IV,
# gases and drugs first, and the first shock only at minute 9.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : iv
once : abg
once : lytes
once cy>1 iv=1 : epi 0.4 mg
once cy>2 iv=1 : lidocaine 40 mg
once ry<3 cy>8 : defib 80
every 1 ry<3 cy>8 : defib 160
every 3 bp<30 iv=1 cy>9 : epi 0.4 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
