program oracle_dates;

uses SysUtils;

{$I oracle_common.inc}

begin
  SetNlBE;
end.
