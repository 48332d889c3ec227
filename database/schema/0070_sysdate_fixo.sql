-- The server's clock can also be pinned to one instant for a session, so that a test compares two
-- clocks that never tick: SET velmo.sysdate_fixed = '2026-03-02 10:00:00'. The offset still adds.
CREATE OR REPLACE FUNCTION velmo.sysdate() RETURNS timestamp(0)
LANGUAGE sql VOLATILE AS $$
  SELECT CAST(date_trunc('second',
                COALESCE(CAST(NULLIF(current_setting('velmo.sysdate_fixed', true), '') AS timestamp),
                         CAST(clock_timestamp() AS timestamp))
              + COALESCE(CAST(NULLIF(current_setting('velmo.sysdate_offset', true), '') AS interval),
                         interval '0')) AS timestamp(0))
$$;
