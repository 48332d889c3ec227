-- The payment supplier's requests of one note. The supplier's own protocol lives outside this
-- database: each routine checks that the note's order carries the supplier's transaction and
-- records the request for the supplier's connector; a note without one is refused.

CREATE OR REPLACE FUNCTION velmo_ven.pkg_supplier_pay__transacao(p_id_nota_fiscal numeric) RETURNS varchar
LANGUAGE plpgsql AS $$
DECLARE
  v_transacao varchar;
  v_documento varchar;
BEGIN
  SELECT pe.supplier_codigo_transacao, COALESCE(nf.especie, 'NF') || ' ' || COALESCE(CAST(nf.numero_documento AS varchar), '')
    INTO v_transacao, v_documento
    FROM velmo_nfe.nota_fiscal nf
    LEFT JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
    LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = COALESCE(ns.sq_pedido_remessa_conta_ordem, ns.sequencial_pedido)
   WHERE nf.id_nota_fiscal = p_id_nota_fiscal
   ORDER BY ns.sequencial_nota_saida
   LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada.', p_id_nota_fiscal;
  END IF;
  IF COALESCE(trim(v_transacao), '') = '' THEN
    RAISE EXCEPTION 'O pedido da nota % não possui transação do Supplier Pay.', trim(v_documento);
  END IF;
  RETURN v_transacao;
END $$;

CREATE OR REPLACE FUNCTION velmo_ven.pkg_supplier_pay__registrar(p_id_nota_fiscal numeric, p_operacao varchar) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO velmo_ven.supplier_pay_solicitacao (id_nota_fiscal, operacao, codigo_transacao)
  VALUES (p_id_nota_fiscal, p_operacao, velmo_ven.pkg_supplier_pay__transacao(p_id_nota_fiscal));
END $$;

CREATE OR REPLACE PROCEDURE velmo_ven.pkg_supplier_pay__revalidarpreautorizacao(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM velmo_ven.pkg_supplier_pay__registrar(p_id_nota_fiscal, 'R');
END $$;

CREATE OR REPLACE PROCEDURE velmo_ven.pkg_supplier_pay__enviarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM velmo_ven.pkg_supplier_pay__registrar(p_id_nota_fiscal, 'F');
END $$;

CREATE OR REPLACE PROCEDURE velmo_ven.pkg_supplier_pay__solicitarboletos(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM velmo_ven.pkg_supplier_pay__registrar(p_id_nota_fiscal, 'B');
END $$;

-- The cancellation is asked once: the note is marked as cancelled at the supplier.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_supplier_pay__cancelarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM velmo_ven.pkg_supplier_pay__registrar(p_id_nota_fiscal, 'C');
  UPDATE velmo_nfe.nota_fiscal SET supplier_pay_data_cancelada = velmo.sysdate() WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;
