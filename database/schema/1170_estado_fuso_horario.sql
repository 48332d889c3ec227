-- The time zone of a state as its events carry it ("-03:00"), read by the e-document module.
ALTER TABLE velmo_mat.estado ADD COLUMN IF NOT EXISTS fuso_horario varchar(6);
