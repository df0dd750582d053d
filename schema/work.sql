-- The work data file (VIVEraz2021wk.mdb): in the LAN layouts the detail rows
-- of the return being edited live here. It holds exactly the work-file detail
-- tables of the data file, defined once in worktables.sql.

-- @include worktables.sql
