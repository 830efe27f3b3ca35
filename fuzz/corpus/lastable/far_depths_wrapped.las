~Version
 VERS. 2.0 :
 WRAP. YES :
~Well
 NULL. -999.25 :
~Curve
 DEPT.M :
 DPTR.deg :
 DPAZ.deg :
~Other
 free text with ~ and : and . inside
~A
1e308
 5 6
-1e308 5 6
