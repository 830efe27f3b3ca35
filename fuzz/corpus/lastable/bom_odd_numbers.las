~Version
 VERS. 2.0 : CWLS
 WRAP. NO :
~Well
 NULL. nan : NULL
 STRT.F 10 :
~Curve
 TDEP.F :
 Dip_TRU.deg :
 dip_azimuth.deg :
 Q. :
~Ascii
10 1e2 -45 100
10 5 400 0
9.5 89.99 1e-400 55
10 5 20 xyz
