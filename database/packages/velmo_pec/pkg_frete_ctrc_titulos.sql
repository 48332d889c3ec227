-- The notes and titles of a freight bill: the two tests that classify a bill and the generation
-- of its payable side (a payable title, or a purchase note for a related company) and of its
-- receivable side.

-- CNPJ digits only, so that "12.345.678/0001-90" and "12345678000190" are the same company.
CREATE OR REPLACE FUNCTION velmo_pec.pkg_frete_ctrc__cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(translate(p_cnpj, './-', ''), '') $$;

-- The entity that pays the bill: the sender when QUEMPAGA is 0, otherwise the recipient.
CREATE OR REPLACE FUNCTION velmo_pec.pkg_frete_ctrc__pagador(p_id_frete_ctrc numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN f.quempaga = 0 THEN f.id_entidade_remetente ELSE f.id_entidade_destinatario END
    FROM velmo_pec.frete_ctrc f WHERE f.id_frete_ctrc = p_id_frete_ctrc
$$;

-- 1 when the payer is one of our companies and so is the entity of the bill company's freight
-- title supplier.
CREATE OR REPLACE FUNCTION velmo_pec.pkg_frete_ctrc__coligada(p_id_frete_ctrc numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM velmo_ven.entidade pg JOIN velmo_fis.empresa e
               ON velmo_pec.pkg_frete_ctrc__cnpj(e.cgc) = velmo_pec.pkg_frete_ctrc__cnpj(pg.cpf_cnpj)
            WHERE pg.id_entidade = velmo_pec.pkg_frete_ctrc__pagador(p_id_frete_ctrc))
         AND EXISTS (
           SELECT 1 FROM velmo_pec.frete_ctrc f
             JOIN velmo_ven.parametros p ON p.codigo_empresa = f.codigo_empresa
             JOIN velmo_mat.fornecedor fo ON fo.codigo_fornecedor = p.fornecedor_titulo_frete
             JOIN velmo_ven.entidade ef ON ef.id_entidade = fo.id_entidade
             JOIN velmo_fis.empresa e ON velmo_pec.pkg_frete_ctrc__cnpj(e.cgc) = velmo_pec.pkg_frete_ctrc__cnpj(ef.cpf_cnpj)
            WHERE f.id_frete_ctrc = p_id_frete_ctrc)
         THEN 1 ELSE 0 END
$$;

-- 1 when the bill company generates receivables for outside payers and the payer is none of our
-- companies.
CREATE OR REPLACE FUNCTION velmo_pec.pkg_frete_ctrc__terceiros(p_id_frete_ctrc numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM velmo_pec.frete_ctrc f JOIN velmo_ven.parametros p ON p.codigo_empresa = f.codigo_empresa
            WHERE f.id_frete_ctrc = p_id_frete_ctrc AND p.gerar_receber_frete_terceiro = 1)
         AND NOT EXISTS (
           SELECT 1 FROM velmo_ven.entidade pg JOIN velmo_fis.empresa e
               ON velmo_pec.pkg_frete_ctrc__cnpj(e.cgc) = velmo_pec.pkg_frete_ctrc__cnpj(pg.cpf_cnpj)
            WHERE pg.id_entidade = velmo_pec.pkg_frete_ctrc__pagador(p_id_frete_ctrc))
         THEN 1 ELSE 0 END
$$;

-- Generates a bill's documents, each carrying the bill's key:
-- - payable side, when p_empenho_pagar is given (not null nor 0): for a related bill while the
--   configuration does not generate freight titles, a purchase note of the company's freight
--   title supplier, kept in the bill's SEQUENCIAL_NOTA_ENTRADA; otherwise a payable title of that
--   supplier for the bill's total, due p_vencimento_pagar, with one cost line over the account
--   and cost object given;
-- - receivable side, when p_especie_cobranca_receber is given: a receivable title of the payer's
--   customer for the bill's total, due p_vencimento_receber.
-- A bill that already has any of them is refused, and so is a missing supplier, account, cost
-- object, species or payer customer; nothing is written then. The caller commits.
CREATE OR REPLACE PROCEDURE velmo_pec.pkg_frete_ctrc__gera_nota(
  p_id_frete_ctrc numeric, p_objeto_custo_pagar numeric, p_observacao varchar, p_vencimento_pagar timestamp,
  p_objeto_custo_receber numeric, p_especie_cobranca_receber numeric, p_vencimento_receber timestamp,
  p_observacao_receber varchar, p_empenho_receber numeric, p_empenho_pagar numeric)
LANGUAGE plpgsql AS $$
DECLARE
  f          record;
  v_forn     numeric;
  v_especie  varchar;
  v_serie    varchar;
  v_cliente  numeric;
  v_titulo   numeric;
  v_nota     numeric;
  v_agora    timestamp(0) := velmo.sysdate();
  v_pagar    boolean := COALESCE(p_empenho_pagar, 0) <> 0;
  v_receber  boolean := COALESCE(p_especie_cobranca_receber, 0) <> 0;
  v_objeto_p numeric := NULLIF(p_objeto_custo_pagar, 0);
  v_objeto_r numeric := NULLIF(p_objeto_custo_receber, 0);
BEGIN
  SELECT * INTO f FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
  IF f.sequencial_nota_entrada IS NOT NULL
     OR EXISTS (SELECT 1 FROM velmo_fin.titulo_pagar WHERE id_frete_ctrc = p_id_frete_ctrc)
     OR EXISTS (SELECT 1 FROM velmo_fin.titulo_receber WHERE id_frete_ctrc = p_id_frete_ctrc)
     OR EXISTS (SELECT 1 FROM velmo_mat.nota_entrada WHERE id_frete_ctrc = p_id_frete_ctrc) THEN
    RAISE EXCEPTION 'O CTRC % já tem nota ou títulos gerados; libere-o para alteração antes de gerá-los de novo.', f.numero_ctrc;
  END IF;

  IF v_pagar THEN
    SELECT p.fornecedor_titulo_frete, p.especie_nota_frete, p.serie_nota_frete INTO v_forn, v_especie, v_serie
      FROM velmo_ven.parametros p WHERE p.codigo_empresa = f.codigo_empresa;
    IF v_forn IS NULL OR NOT EXISTS (SELECT 1 FROM velmo_mat.fornecedor WHERE codigo_fornecedor = v_forn) THEN
      RAISE EXCEPTION 'Fornecedor Nota/Título não Configurado!';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM velmo_ger.empenho WHERE codigo_empenho = p_empenho_pagar) THEN
      RAISE EXCEPTION 'Conta do Título a Pagar/Nota Entrada % não cadastrada.', p_empenho_pagar;
    END IF;
    IF v_objeto_p IS NOT NULL AND NOT EXISTS (SELECT 1 FROM velmo_ger.objeto_custo WHERE codigo_objeto_custo = v_objeto_p) THEN
      RAISE EXCEPTION 'Objeto de custo do Título a Pagar/Nota Entrada % não cadastrado.', v_objeto_p;
    END IF;
    IF velmo_pec.pkg_frete_ctrc__coligada(p_id_frete_ctrc) = 1
       AND COALESCE((SELECT gerar_titulo_frete_ctrc FROM velmo.config_velmo LIMIT 1), 0) <> 1 THEN
      v_nota := nextval('velmo_mat.sq_nota_entrada');
      INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
             data_emissao, data_entrada, codigo_fornecedor, valor_total, total_produtos, observacoes, id_frete_ctrc)
      VALUES (v_nota, f.codigo_empresa, f.numero_ctrc, COALESCE(v_serie, f.serie), v_especie,
              f.data_emissao, v_agora, v_forn, f.valor_total, f.valor_total, NULLIF(p_observacao, ''), p_id_frete_ctrc);
      UPDATE velmo_pec.frete_ctrc SET sequencial_nota_entrada = v_nota WHERE id_frete_ctrc = p_id_frete_ctrc;
    ELSE
      v_titulo := nextval('velmo_fin.sq_titulo_pagar');
      INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor,
             data_emissao, data_vencimento, valor, observacao, usuario, id_frete_ctrc)
      VALUES (v_titulo, f.numero_ctrc || '-1', 1, f.codigo_empresa, v_forn, f.data_emissao, p_vencimento_pagar,
              f.valor_total, NULLIF(p_observacao, ''), upper(session_user), p_id_frete_ctrc);
      INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
             codigo_objeto_custo, valor, origem)
      VALUES (nextval('velmo_fin.sq_custo_titulo_pagar'), v_titulo, p_empenho_pagar, v_objeto_p, f.valor_total, 'A');
    END IF;
  END IF;

  IF v_receber THEN
    IF NOT EXISTS (SELECT 1 FROM velmo_fin.especie_cobranca WHERE id_especie_cobranca = p_especie_cobranca_receber) THEN
      RAISE EXCEPTION 'Espécie de cobrança % não cadastrada.', p_especie_cobranca_receber;
    END IF;
    IF v_objeto_r IS NOT NULL AND NOT EXISTS (SELECT 1 FROM velmo_ger.objeto_custo WHERE codigo_objeto_custo = v_objeto_r) THEN
      RAISE EXCEPTION 'Objeto de custo do Título a Receber % não cadastrado.', v_objeto_r;
    END IF;
    IF p_vencimento_receber IS NULL THEN
      RAISE EXCEPTION 'Informe o vencimento do Título a Receber do CTRC %.', f.numero_ctrc;
    END IF;
    SELECT c.codigo_cliente INTO v_cliente FROM velmo_fin.cliente c
     WHERE c.id_entidade = velmo_pec.pkg_frete_ctrc__pagador(p_id_frete_ctrc)
     ORDER BY c.codigo_cliente LIMIT 1;
    IF v_cliente IS NULL THEN
      RAISE EXCEPTION 'O pagador do CTRC % não é cliente; cadastre-o antes de gerar o Título a Receber.', f.numero_ctrc;
    END IF;
    INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local,
           codigo_empresa, codigo_cliente, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original,
           valor, observacao, codigo_empenho, codigo_objeto_custo, id_frete_ctrc)
    VALUES (nextval('velmo_fin.sq_titulo_receber'), f.numero_ctrc || '-1', 1, f.codigo_empresa, f.codigo_empresa, v_cliente,
            p_especie_cobranca_receber, f.data_emissao, p_vencimento_receber, p_vencimento_receber, f.valor_total,
            NULLIF(p_observacao_receber, ''), NULLIF(p_empenho_receber, 0), v_objeto_r, p_id_frete_ctrc);
  END IF;
END $$;
