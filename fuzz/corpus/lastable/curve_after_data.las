~V
 VERS. 2.0 :
~C
 DEPT.M :
~A
1
2
3
~C
 DIP.DEG :
~A
4 5
