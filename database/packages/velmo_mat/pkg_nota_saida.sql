-- Billing-date control: a company bills only on a date it has opened. One row per company and
-- day in velmo_fis.controle_data_faturamento; the state goes P (not yet opened) -> A (open) ->
-- F (closed), and a closed date may be opened again. These two routines are the only writers.
-- Both take the day of p_data_faturamento, record who did it (the session's user) and when
-- (velmo.sysdate()), commit nothing themselves and raise, in Portuguese, when the state does
-- not allow the step.

CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_saida__abrir_data_faturamento(p_codigo_empresa numeric,
                                                                             p_data_faturamento timestamp)
LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) := CAST(CAST(p_data_faturamento AS date) AS timestamp(0));
  v_situacao varchar(1);
BEGIN
  IF p_codigo_empresa IS NULL OR p_data_faturamento IS NULL THEN
    RAISE EXCEPTION 'Informe a empresa e a data de faturamento.';
  END IF;
  SELECT c.situacao INTO v_situacao
    FROM velmo_fis.controle_data_faturamento c
   WHERE c.codigo_empresa = p_codigo_empresa AND c.data_faturamento = v_dia
     FOR UPDATE;
  IF v_situacao = 'A' THEN
    RAISE EXCEPTION 'O faturamento do dia % já está aberto.', to_char(v_dia, 'DD/MM/YYYY');
  END IF;
  -- Opening again forgets the earlier closing: the row tells the current state only.
  INSERT INTO velmo_fis.controle_data_faturamento AS c
         (id_controle_data_faturamento, codigo_empresa, data_faturamento, usuario_abertura, data_abertura, situacao)
  VALUES (nextval('velmo_fis.sq_controle_data_faturamento'), p_codigo_empresa, v_dia, upper(session_user),
          velmo.sysdate(), 'A')
  ON CONFLICT (codigo_empresa, data_faturamento) DO UPDATE
     SET usuario_abertura = EXCLUDED.usuario_abertura, data_abertura = EXCLUDED.data_abertura,
         usuario_fechamento = NULL, data_fechamento = NULL, situacao = 'A';
END $$;

CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_saida__fechar_data_faturamento(p_codigo_empresa numeric,
                                                                              p_data_faturamento timestamp)
LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) := CAST(CAST(p_data_faturamento AS date) AS timestamp(0));
BEGIN
  IF p_codigo_empresa IS NULL OR p_data_faturamento IS NULL THEN
    RAISE EXCEPTION 'Informe a empresa e a data de faturamento.';
  END IF;
  UPDATE velmo_fis.controle_data_faturamento c
     SET usuario_fechamento = upper(session_user), data_fechamento = velmo.sysdate(), situacao = 'F'
   WHERE c.codigo_empresa = p_codigo_empresa AND c.data_faturamento = v_dia AND c.situacao = 'A';
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O faturamento do dia % não está aberto.', to_char(v_dia, 'DD/MM/YYYY');
  END IF;
END $$;
