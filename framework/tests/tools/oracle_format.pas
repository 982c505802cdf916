program oracle_format;

uses SysUtils;

{$I oracle_common.inc}

begin
  SetNlBE;
end.
