# Good management of PEDI.F: a shock at once, calcium straight after it, shocks again, and a
# second calcium only if the chemistry shows it low.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 10
once : abg
once : calcium 1 cc
every 1 ry<3 : defib 20
once : lytes
every 3 bp<30 cy>2 : epi 0.05 mg
once ca<8 : calcium 1 cc
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
