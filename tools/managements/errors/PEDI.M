# Common error in PEDI.M: the weak heart after conversion given fluid, not an inotrope (its
# pressure holds here, so the fluid goes in without waiting for it to fall). This room does not
# show the harm of the fluid at this volume; the teaching says so.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry<3 : defib 40
once ry<3 : lidocaine 20 mg
every 1 ry<3 : defib 80
once lidocaine_given=1 : lidocaine drip = 1
once ry>4 : saline = 400
every 3 bp<30 cy>2 : epi 0.2 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 : transfer
