program oracle_inifiles;

uses SysUtils;

{$I oracle_common.inc}

begin
  SetNlBE;
end.
