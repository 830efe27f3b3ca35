~Version Information
 VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.   NO  : ONE LINE PER DEPTH STEP
~Well Information
 NULL.   -999.25 : NULL VALUE
 WELL.   ACME CREEK 2-9 : WELL
~Curve Information
 DEPT.M     : Measured depth
 DPAZ.deg   : Dip azimuth
 DPTR.deg   : True dip
 ICCO.      : Confidence 0 to 1
 TYPE.      : Pick type
~ASCII
74.4894  353.5862  9.656075  0.95  "Resistive Nodular Event"
75.1020,12.5,3.25,1.0,"Bed, 	boundary "
"76.0" 12 4 0.4 "say ""bed"""
77.0 12 4 0.1 ""
78.0 12 4 1.0 "Laminé bed"
79.0 -999 1.2e29 1.0 BEDDING
80.0 120 -180 0.8 BED_BOUNDARY
