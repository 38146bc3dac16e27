# Good management of PEDI.J in the current room: Dehydration shock: the intraosseous needle at once, saline boluses of 20 cc/kg reassessed,
# the sugar; epinephrine when the rate falls under 60 with poor flow.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : io
once : saline 180 cc
every 3 bp<70 : saline 180 cc
once : dextrostix
once sgl<60 : pediatric dextrose 45 cc
every 4 hr<60 since_epi>=4 : epi 0.09 mg
every 1 bp=0 since_epi>=4 : epi 0.09 mg
once : chemistry
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
