program oracle_currency;

uses SysUtils;

{$I oracle_common.inc}

begin
  SetNlBE;
end.
