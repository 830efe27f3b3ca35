~V
 VERS. 2.0 :
 WRAP. NO :
~C
 DEPT.M :
 DIP.deg :
 DPTR.deg :
 DPAZ.deg :
~A
1000 5 6 7
1001 8 9 10
1002 11 12 13
