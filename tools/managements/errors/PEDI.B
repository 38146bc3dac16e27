# Common error in PEDI.B: the wide rhythm treated as ordinary V-tach (lidocaine and shocks)
# while nothing is done about the potassium.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : lidocaine 14 mg
once lidocaine_given=1 : lidocaine drip = 0.5
every 1 ry<3 : cardiovert 28
every 3 bp<30 cy>2 : epi 0.14 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
