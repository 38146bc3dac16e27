# The common error in PEDI.H in the current room: The airway missed: bag and mask, the needle and epinephrine, no tube.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : io
every 1 bp=0 since_epi>=4 : epi 0.16 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
