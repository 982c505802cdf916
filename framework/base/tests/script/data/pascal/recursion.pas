function Fib(N : Integer) : Integer;
begin
  if N < 2 then
    Result := N
  else
    Result := Fib(N - 1) + Fib(N - 2);
end;

function Fact(N : Integer) : Int64;
begin
  if N <= 1 then
    Exit(1);
  Result := N * Fact(N - 1);
end;

function Ack(M, N : Integer) : Integer;
begin
  if M = 0 then
    Result := N + 1
  else if N = 0 then
    Result := Ack(M - 1, 1)
  else
    Result := Ack(M - 1, Ack(M, N - 1));
end;

function IsOdd(N : Integer) : Boolean; forward;

function IsEven(N : Integer) : Boolean;
begin
  if N = 0 then Result := True else Result := IsOdd(N - 1);
end;

function IsOdd(N : Integer) : Boolean;
begin
  if N = 0 then Result := False else Result := IsEven(N - 1);
end;

function Main : String;
begin
  Result := IntToStr(Fib(20)) + ' ' + IntToStr(Fact(20)) + ' ' + IntToStr(Ack(2, 3));
  if IsEven(40) and IsOdd(17) then
    Result := Result + ' ok';
end;
