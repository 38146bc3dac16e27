# The common error in EASY.I: verapamil for the fast rate in a patient whose pressure is
# already low.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : verapamil 5 mg
once cy>8 hr>115 : verapamil 5 mg
every 1 ry<3 : defib 200
every 1 cy>19 ry>4 bp>85 since_epi>8 epinephrine_rate=0 : transfer
