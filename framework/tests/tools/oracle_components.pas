program oracle_components;

uses SysUtils, Classes;

{$I oracle_common.inc}

begin
  SetNlBE;
end.
