# The common error in EASY.J: the faint pulse is taken for a stable V-tach: lidocaine and a
# wait, with the shock only once the pulse is gone. This room does not show the harm of those
# two minutes at a pressure near 30 (its brain damage starts below 10); the teaching says so.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : lidocaine 100 mg
once lidocaine_given=1 : lidocaine drip = 2
every 1 ry<3 bp<2 : defib 200
every 3 ry<3 bp<2 : epi 1 mg
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
